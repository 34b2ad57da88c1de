/*
 * Writes volume files in which each voxel holds its own index, loads them into terrain volumes of
 * awkward shapes and reads every voxel back, so a misplaced chunk shows up as a wrong number. The
 * death test cuts such a file short at chosen bytes and checks which voxel the failing load names.
 * Both tests rely on one helper, which numbers voxels in the order of `Region::indexOf`.
 */
#include "GameplayVolumeSerialisation.h"
#include "Program.h"
#include "VolumeTesting.h"

#include <gtest/gtest.h>

namespace orvalis {
namespace {

/// Each voxel is its own number in the file.
std::string numberedVoxels(size_t count) {
    std::string bytes = "header";
    // Lowest byte first: 258 becomes 2, 1, 0, 0.
    for (size_t number = 0; number < count; ++number)
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(number >> shift);
    return bytes;
}

TEST(Loading, TheFileFillsAnyRegionFromItsLowerCornerHoweverItIsCutIntoChunks) {
    const Region regions[] = {
        {{-35, 7, -2}, {34, 46, 50}}, // Several slices to a chunk.
        {{-1, 0, 5}, {298, 249, 6}},  // Several chunks to a slice.
        {{0, 3, 3}, {66000, 4, 3}},   // A row longer than a chunk.
        {{0, INT32_MAX - 99, 0}, {1, INT32_MAX - 90, 1}},
    };
    const GameFolder folder;
    for (const Region& region : regions) {
        // Bytes after the last voxel must be ignored.
        folder.write("numbers.vol", numberedVoxels(region.voxelCount()) + "and more");
        auto volume = makeVolume<SmoothTerrainVolume>(region, 16);
        // Loading must advance the timestamp once and stamp the whole octree with the new value.
        volume.timestamp = 7;
        loadData((folder.path() / "numbers.vol").c_str(), volume);
        forEachPosition(region, [&](Vector3i p) { ASSERT_EQ(volume.store->getVoxelAt(p).bits, region.indexOf(p)); });
        EXPECT_EQ(volume.timestamp, 8U);
        for (const VolumeOctreeNode* node : allNodes(*volume.octreeRoot))
            ASSERT_EQ(node->dataLastModified, 8U);
    }
}

TEST(LoadingDeathTest, AShortFileNamesItsFirstMissingVoxelCountedFromZero) {
    const GameFolder folder;
    const std::string whole = numberedVoxels(300 * 250 * 2);
    SmoothTerrainVolume volume(-1, 0, 5, 298, 249, 6, 64);
    // Cut inside the header, one byte before voxel 300 * 240 + 7 is complete, and one byte before
    // the end.
    const std::pair<size_t, std::string> cases[] = {
        {3, "0, 0, 0"}, {6 + 4 * (300 * 240 + 7) + 3, "7, 240, 0"}, {whole.size() - 1, "299, 249, 1"}};
    for (const auto& [length, voxel] : cases) {
        folder.write("short.vol", whole.substr(0, length));
        EXPECT_EXIT(loadData((folder.path() / "short.vol").c_str(), volume), testing::ExitedWithCode(255),
                    "^loadData -- Failed to read voxel " + voxel + "\n$");
    }
}

} // namespace
} // namespace orvalis
