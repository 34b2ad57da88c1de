/*
 * Filters random voxels over a region that sticks out of both the source and the destination, then
 * recomputes each destination voxel from the 27 source voxels around it, expecting zero outside
 * the filtered region.
 */
#include "OrvalisCore/BoxFilter.h"
#include "VoxelTesting.h"

namespace orvalis {
namespace {

TEST(BoxFilter, GivesTheRoundedMeanOf27WhereTheRegionAndTheDestinationOverlap) {
    Random random;
    SimpleVolume<TerrainVoxel> source({{-4, -3, 28}, {5, 4, 35}});
    fill(source, [&](Vector3i) { return TerrainVoxel{random.bits()}; });
    const Region filtered{{-6, -3, 29}, {4, 9, 36}};
    DenseVolume<TerrainVoxel> destination({{-5, -4, 27}, {6, 5, 36}});
    BoxFilter(source, filtered, destination).execute();

    forEachPosition(destination.validRegion(), [&](Vector3i p) {
        for (unsigned i = 0; i < 4; ++i) {
            unsigned sum = 0;
            forEachPosition(Region{p, p}.grown(1), [&](Vector3i q) { sum += source.getVoxelAt(q).weight(i); });
            // Adding 13 before dividing rounds to the nearest: a sum of 40 gives 1, and 41 gives
            // 2.
            ASSERT_EQ(destination.getVoxelAt(p).weight(i), filtered.contains(p) ? (sum + 13) / 27 : 0) << p;
        }
    });
}

} // namespace
} // namespace orvalis
