/*
 * Checks which nodes an update shows, which meshes it rebuilds, and that the meshes come out
 * right. The helpers reduce a volume to something comparable: counts of shown nodes by height, or
 * the shape of the shown surface. Edited volumes are compared with fresh ones that hold the same
 * voxels, so a mark that misses a node shows up as a difference. The last test hashes the exact
 * bits of both kinds of mesh after a fixed series of brush strokes.
 */
#include "Brush.h"
#include "VolumeTesting.h"
#include "VoxelTesting.h"

#include <bit>
#include <map>

namespace orvalis {
namespace {

/// How many nodes of each height are shown.
std::array<int, 4> shownByHeight(VolumeOctreeNode& root) {
    // The index is the height, and `at` throws for a tree higher than 3.
    std::array<int, 4> counts{};
    for (const VolumeOctreeNode* node : allNodes(root))
        counts.at(node->height) += node->renderThisNode;
    return counts;
}

/// The area that each shown cube mesh has in each plane. Unlike the triangles, this doesn't depend on the shades.
std::map<std::tuple<size_t, int, float>, float> shapeOf(ColouredCubesVolume& volume) {
    std::map<std::tuple<size_t, int, float>, float> areas;
    const std::vector<VolumeOctreeNode*> nodes = allNodes(*volume.octreeRoot);
    // The node's place in the list can serve as a key, because volumes of equal region and base
    // node size have the same tree.
    for (size_t n = 0; n < nodes.size(); ++n) {
        const CubeMesh* mesh = nodes[n]->renderThisNode ? nodes[n]->cubicMesh.get() : nullptr;
        // Six indices make one rectangle, and the first and third of them are opposite corners.
        for (size_t i = 0; mesh && i < mesh->indices.size(); i += 6) {
            const Vector3f corner = mesh->vertices[mesh->indices[i]].position;
            const Vector3f diagonal = mesh->vertices[mesh->indices[i + 2]].position - corner;
            // The diagonal of a flat rectangle is zero along the axis that it faces.
            const int axis = diagonal.x == 0 ? 0 : diagonal.y == 0 ? 1 : 2;
            // Summing makes the split irrelevant: a 3 by 2 rectangle counts 6, and so do a 1 by 2
            // and a 2 by 2 in the same plane.
            areas[{n, axis, corner[axis]}] += diagonal[(axis + 1) % 3] * diagonal[(axis + 2) % 3];
        }
    }
    return areas;
}

/// The corners and normals of the shown triangles.
std::vector<Vector3f> shapeOf(SmoothTerrainVolume& volume) {
    // Unlike the areas above, this list depends on the order of the triangles and on exact floats.
    // Materials are left out.
    std::vector<Vector3f> shape;
    for (const VolumeOctreeNode* node : allNodes(*volume.octreeRoot))
        if (const SmoothMesh* mesh = node->smoothMesh.get(); mesh && node->renderThisNode)
            for (const uint32_t index : mesh->indices)
                shape.insert(shape.end(), {mesh->vertices[index].position, mesh->vertices[index].normal});
    return shape;
}

TEST(Update, NodesAreChosenByHowLargeTheyLook) {
    // A node is split while its diagonal over its distance from the eye exceeds the threshold. The
    // root has 109.1 over 169, or 0.6457, hence the first two cases. At 0.3 the four nearer
    // children, at about 0.35, split into 32 leaves, and the farther four, at about 0.29, stay.
    // From its own centre a node is split at any threshold, and NaN splits nothing.
    const struct {
        Vector3f eye;
        float threshold;
        std::array<int, 4> shown;
    } cases[] = {
        {{31.5F, 31.5F, 200}, 0.646F, {0, 0, 1, 0}}, {{31.5F, 31.5F, 200}, 0.645F, {0, 8, 0, 0}},
        {{31.5F, 31.5F, 200}, 0.3F, {32, 4, 0, 0}},  {{31.5F, 31.5F, 200}, 0, {64, 0, 0, 0}},
        {{31, 31, 31}, 1e30F, {0, 8, 0, 0}},         {{0, 0, 0}, notANumber, {0, 0, 1, 0}},
    };
    // Nothing is filled in, as `renderThisNode` tells that a node was chosen, not that it has a
    // mesh.
    ColouredCubesVolume volume(0, 0, 0, 62, 62, 62, 16);
    for (const auto& c : cases) {
        update(volume, c.eye, c.threshold);
        EXPECT_EQ(shownByHeight(*volume.octreeRoot), c.shown) << c.threshold;
    }
    // This root has height 3 and would need cubes of 8 voxels, which `buildCubesMeshAtLod` doesn't
    // make, so even an infinite threshold shows its children instead.
    ColouredCubesVolume taller(0, 0, 0, 62, 62, 62, 8);
    update(taller, {0, 900, 0}, infinity);
    EXPECT_EQ(shownByHeight(*taller.octreeRoot), (std::array{0, 0, 8, 0}));
}

TEST(Update, OnlyWantedStaleNodesAreRebuiltAlsoPast32BitsOfStamps) {
    ColouredCubesVolume volume(0, 0, 0, 30, 30, 30, 16);
    // The eight leaves bring the stamp to UINT32_MAX exactly, and the edit below takes it past 32
    // bits.
    const Timestamp start = UINT32_MAX - 8;
    volume.timestamp = start;
    updateAtLevel(volume, 0);
    updateAtLevel(volume, 0);
    // Each rebuilt mesh takes one stamp, so the second update must have built nothing.
    EXPECT_EQ(volume.timestamp, start + 8);
    EXPECT_EQ(volume.octreeRoot->children[4]->meshLastUpdated, start + 2);

    volume.store->setVoxelAt(5, 5, 5, Colour(0xFFFF));
    volume.octreeRoot->markAsModified(5, 5, 5, ++volume.timestamp);
    updateAtLevel(volume, 0);
    // One stamp is for the mark and one for the only leaf within reach of the voxel.
    EXPECT_EQ(volume.timestamp, start + 10);
    EXPECT_TRUE(volume.octreeRoot->children[0]->cubicMesh);
    // The root isn't wanted at level 0, so it stays out of date.
    EXPECT_TRUE(volume.octreeRoot->isStale());
}

template <typename V, typename T>
void expectEditsToShowLikeAFreshVolume(T solid) {
    const Region region{{-9, -9, -9}, {21, 21, 21}};
    Random random;
    for (int level = 0; level <= 2; ++level) {
        auto edited = makeVolume<V>(region, 4);
        fillWithHills(edited, 8);
        for (int round = 0; round < 40; ++round) {
            // The last round clears everything, which must leave no surface behind.
            const Vector3i corner = random.within(region);
            const Region box = round == 39 ? region : Region{corner, corner + random.within({{}, Vector3i::all(5)})};
            forEachPosition(box, [&](Vector3i p) {
                // Every third round digs and the others fill. Even rounds mark voxel by voxel and
                // odd ones mark the whole box, so both ways of marking are tried.
                edited.store->setVoxelAt(p, round % 3 == 0 ? T{} : solid);
                if (round % 2 == 0)
                    edited.octreeRoot->markAsModified(p.x, p.y, p.z, ++edited.timestamp);
            });
            if (round % 2 != 0)
                edited.octreeRoot->markAsModified(box, ++edited.timestamp);
            updateAtLevel(edited, level);

            // The fresh volume has no earlier meshes, so it shows what a complete rebuild gives.
            auto fresh = makeVolume<V>(region, 4);
            fill(*fresh.store, [&](Vector3i p) { return edited.store->getVoxelAt(p); });
            updateAtLevel(fresh, level);
            // Makes sure that the level under test is really shown, or the comparison could pass
            // on nothing.
            ASSERT_GT(shownByHeight(*fresh.octreeRoot)[level], 1);
            ASSERT_TRUE(shapeOf(edited) == shapeOf(fresh)) << "level " << level << ", edit " << box;
        }
        // The comparison sees neither hidden nodes nor empty meshes, so this looks for a leftover
        // in every node.
        for (const VolumeOctreeNode* node : allNodes(*edited.octreeRoot))
            EXPECT_FALSE(node->cubicMesh || node->smoothMesh);
    }
}

TEST(Update, EditedCubesHaveTheShapeOfAFreshVolume) {
    expectEditsToShowLikeAFreshVolume<ColouredCubesVolume>(Colour(0xF123));
}

TEST(Update, EditedTerrainHasTheShapeOfAFreshVolume) {
    expectEditsToShowLikeAFreshVolume<SmoothTerrainVolume>(weights(0, 255, 0, 0));
}

// Guards against a compiler, a flag or a rewrite changing the last bit of anything.
TEST(Update, MeshesAreTheSameInEveryBuild) {
    const Region region{{-20, 0, -7}, {50, 40, 45}};
    auto cubes = makeVolume<ColouredCubesVolume>(region, 16);
    auto smooth = makeVolume<SmoothTerrainVolume>(region, 16);
    fillWithHills(cubes, 20);
    fillWithHills(smooth, 20);
    EditorState editor{&smooth, nullptr};
    // The hash holds only if this gives the same numbers in each run.
    Random random;
    // Twelve strokes pair each of the four kinds with each of the materials 0 to 2. At the centre
    // the amount is 1.7 * 9 * 255 * 0.01, or 39 units of weight, and on the rim 27.
    for (int i = 0; i < 12; ++i)
        applyBrush(random.point(5, 25), editor, 7.3F, i % 3, static_cast<BrushKind>(i % 4), 1.7F, 9, 0.5F);

    uint64_t hash = 0;
    // Rotating before mixing makes the order of the words count as well as their values.
    const auto mix = [&](uint32_t word) { hash = (std::rotl(hash, 23) ^ word) * 0x100000001B3; };
    const auto mixVector = [&](Vector3f v) {
        for (int axis = 0; axis < 3; ++axis)
            mix(std::bit_cast<uint32_t>(v[axis]));
    };
    for (int level = 0; level <= 2; ++level) {
        updateAtLevel(cubes, level);
        updateAtLevel(smooth, level);
    }
    // Takes meshes from all nodes that hold one, shown or not, so that the result isn't limited to
    // the last level.
    for (const VolumeOctreeNode* node : allNodes(*cubes.octreeRoot)) {
        for (size_t i = 0; node->cubicMesh && i < node->cubicMesh->indices.size(); ++i) {
            // Vertices are read through the indices, so renumbering them changes nothing, but
            // reordering the triangles does.
            const CubeVertex& vertex = node->cubicMesh->vertices[node->cubicMesh->indices[i]];
            mixVector(vertex.position);
            mix(vertex.colour.bits);
        }
    }
    for (const VolumeOctreeNode* node : allNodes(*smooth.octreeRoot)) {
        for (size_t i = 0; node->smoothMesh && i < node->smoothMesh->indices.size(); ++i) {
            const SmoothVertex& vertex = node->smoothMesh->vertices[node->smoothMesh->indices[i]];
            mixVector(vertex.position);
            mixVector(vertex.normal);
            mix(vertex.material.bits);
        }
    }
    // A deliberate change to the hills, the brush or the meshers also changes this number, and it
    // must then be replaced.
    EXPECT_EQ(hash, 1992399442743828143U);
}

} // namespace
} // namespace orvalis
