/*
 * Runs the same tests on a block store of `Colour` and a dense store of `TerrainVoxel`. Each voxel
 * gets a label of its own, so a read from the wrong place is noticed. After plain reads and writes
 * are checked, a `VoxelCursor` is compared with `expected`, which works out what a read must
 * return inside the region and, depending on the mode, outside it.
 */
#include "OrvalisCore/DenseVolume.h"
#include "OrvalisCore/SimpleVolume.h"
#include "OrvalisCore/VoxelCursor.h"
#include "VoxelTesting.h"

namespace orvalis {
namespace {

template <typename Store>
class StoreTest : public testing::Test {
protected:
    using T = typename Store::VoxelType;

    /// Crosses block boundaries on every axis, on both sides of zero.
    static constexpr Region region{{-34, -2, 29}, {2, 33, 35}};
    // Larger than the labels inside the region, which end at 37 * 36 * 7 = 9324, so a border read
    // can't pass for a stored voxel.
    static constexpr T border{0xBEEF};

    /// Different for every voxel, and never zero.
    static T label(Vector3i p) { return T{static_cast<uint16_t>(region.indexOf(p) + 1)}; }

    static T expected(Vector3i p, OutsideMode mode) {
        if (mode == OutsideMode::Border && !region.contains(p))
            return border;
        // Clamping takes the nearest voxel inside: x = 5 reads the label at x = 2.
        for (int axis = 0; axis < 3; ++axis)
            p[axis] = std::clamp(p[axis], region.lower[axis], region.upper[axis]);
        return label(p);
    }

    Store store{region};
};

using Stores = testing::Types<SimpleVolume<Colour>, DenseVolume<TerrainVoxel>>;
TYPED_TEST_SUITE(StoreTest, Stores);

TYPED_TEST(StoreTest, StartsEmptyKeepsWhatIsWrittenInsideAndIgnoresTheRest) {
    const typename TestFixture::T empty{};
    const Region around = this->region.grown(2);
    forEachPosition(around, [&](Vector3i p) { ASSERT_EQ(this->store.getVoxelAt(p), empty) << p; });
    forEachPosition(around, [&](Vector3i p) { this->store.setVoxelAt(p.x, p.y, p.z, this->label(p)); });
    // A write this far out must not wrap round into the region.
    this->store.setVoxelAt(INT32_MAX, INT32_MIN, 0, this->border);
    forEachPosition(around, [&](Vector3i p) {
        ASSERT_EQ(this->store.getVoxelAt(p.x, p.y, p.z), this->region.contains(p) ? this->label(p) : empty) << p;
    });
}

TYPED_TEST(StoreTest, ACursorAgreesWithPlainReadsOnARandomWalk) {
    fill(this->store, this->label);
    Random random;
    for (const OutsideMode mode : {OutsideMode::Border, OutsideMode::Clamp}) {
        VoxelCursor cursor(this->store, mode, this->border);
        Vector3i at;
        for (int i = 0; i < 20000; ++i) {
            ASSERT_EQ(cursor.position(), at);
            ASSERT_EQ(cursor.getVoxel(), this->expected(at, mode)) << at;
            forEachPosition(Region{}.grown(1), [&](Vector3i offset) {
                ASSERT_EQ(cursor.peek(offset), this->expected(at + offset, mode)) << at << offset;
            });
            // A jump every 40 moves, the first included, keeps the walk near the region, where it
            // crosses blocks and borders.
            if (i % 40 == 0) {
                at = random.within(this->region.grown(2));
                cursor.setPosition(at);
            } else {
                const int axis = random.between(0, 2);
                const int direction = random.between(0, 1) * 2 - 1;
                at[axis] += direction;
                cursor.step(axis, direction);
            }
        }
    }
}

TYPED_TEST(StoreTest, ABoxReadAgreesWithPlainReads) {
    fill(this->store, this->label);
    Random random;
    for (int i = 0; i < 200; ++i) {
        const OutsideMode mode = i % 2 == 0 ? OutsideMode::Border : OutsideMode::Clamp;
        const Vector3i corner = random.within(this->region.grown(6));
        // Both corners belong to the box, so it holds from 1 to 41 * 9 * 4 voxels and may lie
        // partly or wholly outside the region.
        const Region box{corner, corner + random.within({{}, {40, 8, 3}})};
        std::vector<typename TestFixture::T> voxels(box.voxelCount());
        VoxelCursor(this->store, mode, this->border).readBox(box, voxels.data(), [](auto voxel) { return voxel; });
        forEachPosition(box, [&](Vector3i p) { ASSERT_EQ(voxels[box.indexOf(p)], this->expected(p, mode)) << box; });
    }
}

} // namespace
} // namespace orvalis
