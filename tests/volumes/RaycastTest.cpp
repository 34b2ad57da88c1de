/*
 * Casts rays through small stores and checks what they hit and where they stop. Rays through cubes
 * must visit the right voxels in the right order, and rays through smooth terrain must take their
 * samples at the right places. The last test sends the same rays through both kinds of floor, with
 * huge, infinite and NaN values, and expects both to agree on whether there is a hit.
 */
#include "Raycast.h"
#include "VoxelTesting.h"

namespace orvalis {
namespace {

constexpr Region region{{-8, -8, -8}, {8, 8, 8}};

TEST(CubeRay, WalksExactlyTheVoxelsOnItsWay) {
    // Voxels are centred on whole numbers, so borders lie at halves. The last ray crosses x = -0.5
    // at 0.24 of its way, y = 0.5 at 0.33, x = -1.5 at 0.59 and x = -2.5 at 0.93. When borders are
    // met together, x goes before y and y before z.
    const struct {
        Vector3f start, end;
        std::vector<Vector3i> path;
    } cases[] = {
        {{1.2F, 0, 0}, {1.2F, 0, 0}, {{1, 0, 0}}},
        {{0, 0, 0}, {3, 0, 0}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
        {{0, 0, 0}, {2, 2, 0}, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 2, 0}}},
        {{0, 0, 0}, {0, -1, -1}, {{0, 0, 0}, {0, -1, 0}, {0, -1, -1}}},
        {{0.2F, 0.1F, 0}, {-2.7F, 1.3F, 0.4F}, {{0, 0, 0}, {-1, 0, 0}, {-1, 1, 0}, {-2, 1, 0}, {-3, 1, 0}}},
    };
    for (const auto& c : cases) {
        // In solid rock, digging out each hit reveals the next voxel of the path.
        SimpleVolume<Colour> store(region);
        // Only the top four bits make a colour solid: 0x1000 is solid, and the 0x0FFF written
        // below is a gap although all its other bits are set.
        fill(store, [](Vector3i) { return Colour(0x1000); });
        std::vector<Vector3i> path;
        Vector3i voxel;
        while (castRayThroughVoxels(c.start, c.end, store, voxel)) {
            path.push_back(voxel);
            store.setVoxelAt(voxel, Colour(0x0FFF));
        }
        EXPECT_EQ(path, c.path);
        // The cast that ended the loop was a miss, and the path's end must still be in `voxel`.
        EXPECT_EQ(voxel, c.path.back());
    }
}

TEST(SmoothRay, SamplesFromItsStartToJustBeforeItsEnd) {
    // With steps of 0.5, a length of 0.49 gives no sample and 1.5 gives three, at 0, 0.5 and 1. A
    // total weight of 127 is not enough for a hit, while a wall of 400 already gives 200 half a
    // voxel before it.
    const struct {
        TerrainVoxel wall; // Fills x >= 1.
        float start, length;
        bool hits;
        float lastSample;
    } cases[] = {
        {weights(255, 0, 0, 0), 3, 0.49F, false, -99}, {weights(255, 0, 0, 0), 3, 0.5F, true, 3},
        {weights(255, 0, 0, 0), 0, 1, false, 0.5F},    {weights(255, 0, 0, 0), 0, 1.5F, true, 1},
        {weights(100, 0, 27, 0), 3, 2, false, 4.5F},   {weights(200, 0, 0, 200), -20, 40, true, 0.5F},
    };
    for (const auto& c : cases) {
        SimpleVolume<TerrainVoxel> store(region);
        fill(store, [&](Vector3i p) { return p.x >= 1 ? c.wall : TerrainVoxel{}; });
        // The -99 stays only if no sample is taken.
        Vector3f sample{-99, 0, 0};
        EXPECT_EQ(smoothRaycast({c.length, 0, 0}, store, {c.start, 0, 0}, sample, 0.5F), c.hits) << &c - cases;
        EXPECT_EQ(sample.x, c.lastSample) << &c - cases;
    }
}

TEST(Rays, OfAnyLengthAndFromAnyDistanceEndWithTheRightAnswer) {
    // A floor whose top is at y = 0.5.
    SimpleVolume<Colour> cubes(region);
    SimpleVolume<TerrainVoxel> terrain(region);
    fill(cubes, [](Vector3i p) { return Colour(p.y <= 0 ? 0xFFFF : 0); });
    fill(terrain, [](Vector3i p) { return weights(p.y <= 0 ? 255 : 0, 0, 0, 0); });

    // The slanted rays are aimed at x = 2: from {-8, 20} with a slope of -2, a drop of 20 moves x
    // by 10.
    const struct {
        Vector3f start, displacement;
        std::optional<Vector3i> hit;
    } cases[] = {
        {{2, 20, 3}, {0, -infinity, 0}, {{2, 0, 3}}},
        {{-8, 20, 3}, {1e37F, -2e37F, 0}, {{2, 0, 3}}},
        {{2, 1e30F, 3}, {0, -infinity, 0}, {{2, 0, 3}}},
        {{2, 1e9F, 3}, {0, -2e9F, 0}, {{2, 0, 3}}},
        {{2 - 1e6F, 4e6F, 3}, {2e6F, -8e6F, 0}, {{2, 0, 3}}},
        {{2, 1e9F, 3}, {0, -9e8F, 0}, {}},
        {{2, 1e9F, 3}, {0, infinity, 0}, {}},
        {{1e30F, 1e30F, 3}, {0, -infinity, 0}, {}},
        {{2, 5, 3}, {infinity, infinity, -infinity}, {}},
        {{2, infinity, 3}, {0, -infinity, 0}, {}},
        {{2, 0, notANumber}, {0, -5, 0}, {}},
        {{2, 0, 3}, {notANumber, -5, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Vector3i voxel;
        Vector3f point;
        // One cast takes an end and the other a displacement. An infinite start with the opposite
        // infinite displacement makes the end NaN, which must miss.
        ASSERT_EQ(castRayThroughVoxels(c.start, c.start + c.displacement, cubes, voxel), c.hit.has_value());
        ASSERT_EQ(smoothRaycast(c.displacement, terrain, c.start, point, 0.5F), c.hit.has_value());
        if (c.hit) {
            EXPECT_EQ(voxel, *c.hit);
            // The surface is half a voxel above the centre of the voxel that was hit.
            EXPECT_LT((point - toFloats(*c.hit)).length(), 0.6F) << point;
        }
    }
    Vector3i voxel;
    // As a fraction of so long a way, entering the region and reaching the end both round to 1.
    EXPECT_TRUE(castRayThroughVoxels({2, 1e30F, 3}, {2, 0, 3}, cubes, voxel)) << "the end must not be rounded away";
}

} // namespace
} // namespace orvalis
