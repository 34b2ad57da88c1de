/*
 * Checks how the octree over a volume is laid out, which nodes a change reaches, and what happens
 * at the limits of 32-bit coordinates and of memory. Tables of cases build volumes of both kinds
 * and compare the regions and heights of their nodes with worked-out values. Where a test edits a
 * voxel, it writes to the store first, then marks the octree with a higher timestamp, then
 * updates.
 */
#include "VolumeTesting.h"
#include "VoxelTesting.h"

// So that an impossible request for memory fails under AddressSanitizer as it does elsewhere.
extern "C" const char* __asan_default_options() {
    // The AddressSanitizer runtime finds this function by its unmangled name at startup; without
    // the sanitizer nothing calls it.
    return "allocator_may_return_null=1";
}

namespace orvalis {
namespace {

// The root's side is a power of two above the longest side's voxel count: 63 voxels get 64, but
// 128 get 256. The height counts the halvings down to a base node, so 256 over 32 gives 3.
TEST(Octree, TheRootIsAPowerOfTwoCentredOnTheRegion) {
    const struct {
        Vector3i upper;
        uint32_t baseNodeSize;
        Region cubesRoot;
        int height;
    } cases[] = {
        {{62, 62, 62}, 16, {{0, 0, 0}, {63, 63, 63}}, 2},
        {{62, 62, 62}, 64, {{0, 0, 0}, {63, 63, 63}}, 0},
        {{127, 127, 127}, 32, {{-63, -63, -63}, {192, 192, 192}}, 3},
        {{99, 49, 9}, 32, {{-13, -38, -58}, {114, 89, 69}}, 2},
    };
    for (const auto& c : cases) {
        const auto cubes = makeVolume<ColouredCubesVolume>({{}, c.upper}, c.baseNodeSize);
        const auto smooth = makeVolume<SmoothTerrainVolume>({{}, c.upper}, c.baseNodeSize);
        EXPECT_EQ(cubes.octreeRoot->region, c.cubesRoot);
        // A smooth node starts one layer lower than a cubes node, because neighbours share that
        // layer.
        EXPECT_EQ(smooth.octreeRoot->region, (Region{c.cubesRoot.lower - Vector3i::all(1), c.cubesRoot.upper}));
        EXPECT_EQ(cubes.octreeRoot->height, c.height);
        EXPECT_EQ(smooth.octreeRoot->height, c.height);
    }
}

TEST(Octree, ChildrenExistOnlyWhereTheVolumeIsAndSmoothOnesShareALayer) {
    const ColouredCubesVolume cubes(0, 0, 0, 99, 49, 9, 32);
    // This child spans {-13, -38, -58} to {50, 25, 5}. Its halves below y = -6 and below z = -26
    // lie outside the volume, so only two of its eight children exist.
    const std::vector<VolumeOctreeNode*> nodes = allNodes(*cubes.octreeRoot->children[0]);
    ASSERT_EQ(nodes.size(), 3U);
    EXPECT_EQ(nodes[1]->region, (Region{{-13, -6, -26}, {18, 25, 5}}));
    EXPECT_EQ(nodes[2]->region, (Region{{19, -6, -26}, {50, 25, 5}}));
    EXPECT_EQ(nodes[2], nodes[0]->children[7].get());

    const SmoothTerrainVolume smooth(0, 0, 0, 62, 62, 62, 16);
    EXPECT_EQ(allNodes(*smooth.octreeRoot).size(), 1U + 8 + 64);
    EXPECT_EQ(smooth.octreeRoot->children[0]->region, (Region{{-1, -1, -1}, {31, 31, 31}}));
    // Index 4 is the upper half along x, and x = 31 belongs to both children.
    EXPECT_EQ(smooth.octreeRoot->children[4]->region, (Region{{31, -1, -1}, {63, 31, 31}}));
}

TEST(Octree, AMarkReachesOneMeshCellBeyondANode) {
    const ColouredCubesVolume volume(0, 0, 0, 62, 62, 62, 8);
    const std::vector<VolumeOctreeNode*> nodes = allNodes(*volume.octreeRoot);
    Random random;
    // Each round has a new stamp, so one left by an earlier round can't pass for it.
    for (Timestamp time = 2; time < 300; ++time) {
        const Vector3i corner = random.within(volume.octreeRoot->region.grown(10));
        const Region mark{corner, corner + random.within({{}, Vector3i::all(time % 2 == 0 ? 0 : 9)})};
        if (mark.voxelCount() == 1)
            volume.octreeRoot->markAsModified(corner.x, corner.y, corner.z, time);
        else
            volume.octreeRoot->markAsModified(mark, time);
        // A node of height 2 has cells of 4 voxels, so a mark 4 voxels outside its region must
        // reach it and one 5 outside must not.
        for (const VolumeOctreeNode* node : nodes)
            ASSERT_EQ(node->dataLastModified == time, node->region.grown(1 << node->height).meets(mark)) << mark;
    }
}

TEST(Octree, AnImpossibleVolumeIsRefusedAndThenSafeToUse) {
    const struct {
        Region region;
        uint32_t baseNodeSize;
        const char* report;
    } cases[] = {
        {{{0, 5, 0}, {9, 4, 9}}, 4, "below its lower corner"},
        {{{}, {62, 62, 62}}, 0, "base node size must be a power of two"},
        {{{}, {62, 62, 62}}, 24, "base node size must be a power of two"},
        {{{}, {62, 62, 62}}, 20, "Input must be a power of two"},
        {{{}, {62, 62, 62}}, 128, "Cannot compute the log of zero."},
        {{{}, {65535 * 32, 0, 0}}, 32, "more blocks"},
        {{{}, Vector3i::all(100000)}, 32, "more blocks"},
        {{Vector3i::all(INT32_MIN), Vector3i::all(INT32_MAX)}, 32, "more blocks"},
        {{{INT32_MAX - 9, 0, 0}, {INT32_MAX, 9, 9}}, 4, "beyond 32 bits"},
        {{{0, INT32_MIN + 50, 0}, {999, INT32_MIN + 50, 0}}, 32, "beyond 32 bits"},
        {{{}, Vector3i::all(40000)}, 4096, "more memory"}, // The store.
        {{{}, Vector3i::all(1500)}, 1, "more memory"},     // The octree.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.region);
        const CollectedErrors errors;
        auto volume = makeVolume<SmoothTerrainVolume>(c.region, c.baseNodeSize);
        // Stops here if nothing was reported, since the next line reads the first message.
        ASSERT_FALSE(CollectedErrors::messages.empty());
        EXPECT_NE(CollectedErrors::messages[0].find(c.report), std::string::npos) << CollectedErrors::messages[0];

        // A refused volume must still take an edit, a mark and an update, and show nothing.
        volume.store->setVoxelAt(0, 0, 0, weights(255, 0, 0, 0));
        volume.octreeRoot->markAsModified(0, 0, 0, ++volume.timestamp);
        update(volume, {}, 1);
        for (const VolumeOctreeNode* node : allNodes(*volume.octreeRoot))
            EXPECT_FALSE(node->renderThisNode);
    }
}

TEST(Octree, FarAndLargeNodesDoNotOverflow) {
    constexpr int32_t far = INT32_MAX - 100;
    SmoothTerrainVolume distant(far, far, far, far + 30, far + 30, far + 30, 8);
    // Adding the two corners in 32 bits would overflow, as their sum is near twice INT32_MAX.
    EXPECT_EQ(distant.octreeRoot->centre(), Vector3i::all(far + 15));
    fill(*distant.store, [](Vector3i) { return weights(255, 0, 0, 0); });
    // From the origin the root looks tiny, so it is the root itself that gets the mesh.
    update(distant, {}, 1);
    EXPECT_TRUE(distant.octreeRoot->smoothMesh);

    // The root's squared diagonal is beyond 32 bits, and a working copy of its whole cube would not fit in memory.
    ColouredCubesVolume thin(0, 0, 0, 40000, 3, 3, 16384);
    fill(*thin.store, [](Vector3i) { return Colour(0xFFFF); });
    // The root is 65536 voxels wide, so its diagonal is about 113500. Over a distance of about
    // 1000200 that is 0.1135, between the two thresholds.
    update(thin, {0, 1e6, 0}, 0.12F);
    EXPECT_TRUE(thin.octreeRoot->renderThisNode);
    update(thin, {0, 1e6, 0}, 0.11F);
    EXPECT_FALSE(thin.octreeRoot->renderThisNode);
}

} // namespace
} // namespace orvalis
