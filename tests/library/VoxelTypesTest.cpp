/*
 * Pins the arithmetic of the voxel types to exact values: how floats become channels, how
 * densities and vectors wrap, and where results are rounded or cut. Moving weight between
 * materials is also compared with `moveUnitByUnit`, a slow reference, over 50000 random voxels.
 * These exact results matter because a change of rounding would alter voxels without failing
 * otherwise.
 */
#include "OrvalisCore/Interpolation.h"
#include "VoxelTesting.h"

namespace orvalis {
namespace {

TEST(Colour, RoundsFloatsAndWrapsThoseOutOfRange) {
    // 1.1 * 15 = 16.5 rounds to 17 and wraps to 1; -0.1 * 15 = -1.5 rounds to -1 and wraps to 15.
    // Infinities, NaN and huge values give 0.
    const std::pair<float, unsigned> cases[] = {{0, 0},         {0.5F, 8},       {1, 15},     {1.1F, 1},
                                                {2, 14},        {-0.03F, 0},     {-0.1F, 15}, {infinity, 0},
                                                {-infinity, 0}, {notANumber, 0}, {1e30F, 0},  {-1e30F, 0}};
    for (const auto& [value, channel] : cases)
        EXPECT_EQ(Colour(0, value, 0, 0).bits, channel << 4) << value;
    // The first channel takes the lowest four bits and the last, alpha, the highest.
    EXPECT_EQ(Colour(1 / 15.0F, 2 / 15.0F, 3 / 15.0F, 4 / 15.0F).bits, 0x4321);
}

TEST(Colour, IsSolidByAlphaAlone) {
    EXPECT_FALSE(Colour(0x0FFF).isSolid());
    EXPECT_TRUE(Colour(0x1000).isSolid());
}

TEST(TerrainVoxel, DensityWraps) {
    EXPECT_EQ(density(weights(100, 0, 20, 7)), 127);
    EXPECT_EQ(density(weights(255, 1, 0, 0)), 0);
    // 300 - 256 = 44.
    EXPECT_EQ(density(weights(200, 0, 0, 100)), 44);
    EXPECT_EQ(density(weights(255, 255, 255, 255)), 252);
}

/// The definition of both `removeWeight` (without a target) and `transferWeight`.
TerrainVoxel moveUnitByUnit(TerrainVoxel voxel, unsigned units, std::optional<unsigned> target) {
    // Goes round the four materials, one unit from each, and stops when four in a row could give
    // nothing.
    for (unsigned p = 0, misses = 0; units > 0 && misses < 4; p = (p + 1) % 4) {
        // The target gives nothing to itself, and once it holds 255 nothing more moves, so a
        // transfer keeps the sum of the weights.
        if (p == target || voxel.weight(p) == 0 || (target && voxel.weight(*target) == 255)) {
            ++misses;
            continue;
        }
        voxel.setWeight(p, voxel.weight(p) - 1);
        if (target)
            voxel.setWeight(*target, voxel.weight(*target) + 1);
        --units;
        misses = 0;
    }
    return voxel;
}

TEST(TerrainVoxel, WeightIsTakenFromEachMaterialInTurn) {
    TerrainVoxel voxel = weights(0, 5, 0, 1);
    removeWeight(3, voxel);
    EXPECT_EQ(voxel, weights(0, 3, 0, 0));
    voxel = weights(10, 0, 0, 1);
    // Materials 0, 3 and 0 again give one unit each.
    transferWeight(voxel, 2, 3);
    EXPECT_EQ(voxel, weights(8, 0, 3, 0));
    voxel = weights(9, 253, 7, 0);
    // Only 2 of the 100 units fit below the limit of 255.
    transferWeight(voxel, 1, 100);
    EXPECT_EQ(voxel, weights(8, 255, 6, 0));

    Random random;
    for (int i = 0; i < 50000; ++i) {
        TerrainVoxel before;
        // The shift makes small and empty weights common, so that materials run out in the middle
        // of a turn.
        for (unsigned w = 0; w < 4; ++w)
            before.setWeight(w, random.between(0, 255) >> random.between(0, 8));
        const auto units = static_cast<uint8_t>(random.between(0, 255) >> random.between(0, 5));
        const unsigned target = random.between(0, 3);
        TerrainVoxel removed = before;
        TerrainVoxel transferred = before;
        removeWeight(units, removed);
        transferWeight(transferred, target, units);
        ASSERT_EQ(removed, moveUnitByUnit(before, units, std::nullopt));
        ASSERT_EQ(transferred, moveUnitByUnit(before, units, target));
    }
}

TEST(TerrainVoxel, PackingRoundsAndInterpolationTruncates) {
    EXPECT_EQ(packWeights({254.5F, 0.49F, notANumber, infinity}), weights(255, 0, 0, 0));
    // 10.99 becomes 10, 252.45 becomes 252 and 2.55 becomes 2.
    EXPECT_EQ(interpolateLinear(weights(10, 0, 255, 9), weights(11, 255, 0, 9), 0.99F), weights(10, 252, 2, 9));
    EXPECT_EQ(interpolateLinear(weights(0, 1, 2, 3), weights(255, 7, 6, 5), 1), weights(255, 7, 6, 5));

    // Weight 0 rises along x, 1 along y and 2 along z; weight 3 is in the last corner alone.
    std::array<TerrainVoxel, 8> corners;
    for (unsigned i = 0; i < 8; ++i)
        corners[i] = weights(i & 1 ? 255 : 0, i & 2 ? 255 : 0, i & 4 ? 255 : 0, i == 7 ? 255 : 0);
    // The last weight is 255 * 0.25 * 0.5 * 0.75 = 23.9, cut to 23.
    EXPECT_EQ(interpolateTrilinear(corners, 0.25F, 0.5F, 0.75F), weights(63, 127, 191, 23));
}

TEST(Vector3i, DividesTowardZeroAndWraps) {
    EXPECT_EQ((Vector3i{-3, 3, -1} / 2), (Vector3i{-1, 1, 0}));
    EXPECT_EQ(Vector3i::all(INT32_MAX) + Vector3i::all(1), Vector3i::all(INT32_MIN));
}

} // namespace
} // namespace orvalis
