/*
 * Checks the cube mesher against counts worked out by hand and against `meshPlainly`, a slow
 * mesher that goes face by face. Both must list the same vertices and indices in the same order,
 * so the plain one also fixes the order of the output. For random voxels the enclosed volume must
 * equal the number of solid voxels, which fails if a face is missing or turned inward.
 */
#include "OrvalisCore/CubeMesher.h"
#include "OrvalisCore/SimpleVolume.h"
#include "VoxelTesting.h"

#include <map>

namespace orvalis {
namespace {

using Store = SimpleVolume<Colour>;
constexpr Colour red(0xF00F);
constexpr Colour faintRed(0x100F);

CubeMesh meshOf(const Store& store, const Region& region) {
    CubeMesh mesh;
    CubeMesher(store, region, mesh).execute();
    return mesh;
}

/// Compares every pair, pass after pass.
void mergePlainly(std::vector<Quad>& list) {
    // Repeats until a pass merges nothing, since a quad that has grown may now fit one that was
    // refused before. An empty list ends at once.
    for (size_t before = 0; before != list.size();) {
        before = list.size();
        for (size_t q = 0; q < list.size(); ++q)
            for (auto s = list.begin() + q + 1; s != list.end();)
                s = mergeQuads(list[q], *s) ? list.erase(s) : s + 1;
    }
}

/// The definition of the mesh, a voxel at a time.
CubeMesh meshPlainly(const Store& store, const Region& region) {
    CubeMesh mesh;
    // Corners are shared only if position and colour both match, and are numbered in order of
    // first use.
    const auto vertexAt = [&](Vector3i corner, Colour colour) {
        const CubeVertex vertex{toFloats(corner - region.lower) - Vector3f::all(0.5F), colour};
        const auto index = std::find(mesh.vertices.begin(), mesh.vertices.end(), vertex) - mesh.vertices.begin();
        if (index == std::ssize(mesh.vertices))
            mesh.vertices.push_back(vertex);
        return static_cast<uint32_t>(index);
    };
    std::map<std::pair<int, int>, std::vector<Quad>> lists; // By direction and plane.
    forEachPosition(region, [&](Vector3i p) {
        for (int axis = 0; axis < 3; ++axis) {
            const Colour own = store.getVoxelAt(p);
            // Each position owns only the three faces on its lower sides. So a voxel at the
            // region's upper corner shows three faces, and one just below the region shows one.
            const Colour other = store.getVoxelAt(p - Vector3i::along(axis, 1));
            if (own.isSolid() == other.isSolid())
                continue;
            const Colour c = own.isSolid() ? own : other;
            const Vector3i u = Vector3i::along((axis + 2) % 3, 1);
            const Vector3i v = Vector3i::along((axis + 1) % 3, 1);
            // Wound to face down the axis: for axis 0, u is z and v is y, and z cross y is -x. If
            // the lower voxel is the solid one, swapping two opposite corners turns the face
            // round.
            Quad quad{{vertexAt(p, c), vertexAt(p + u, c), vertexAt(p + u + v, c), vertexAt(p + v, c)}};
            if (other.isSolid())
                std::swap(quad.vertices[1], quad.vertices[3]);
            // The map sorts by this key, so faces looking up an axis (0 to 2) come before those
            // looking down (3 to 5), with planes ascending. The order of `indices` follows from
            // it.
            lists[{other.isSolid() ? axis : axis + 3, p[axis]}].push_back(quad);
        }
    });
    for (auto& [key, list] : lists) {
        mergePlainly(list);
        for (const Quad& quad : list)
            for (const int corner : {0, 1, 2, 0, 2, 3})
                mesh.indices.push_back(quad.vertices[corner]);
    }
    return mesh;
}

TEST(CubeMesher, SharesCornersAndMergesFacesOfOneColourOnly) {
    const Region region{{0, 0, 0}, {3, 3, 3}};
    // Merging leaves unused vertices behind: two alike keep 12 vertices, though their 6 merged
    // quads touch only 8.
    const struct {
        const char* name;
        std::vector<std::pair<Vector3i, Colour>> voxels;
        size_t vertices, quads;
    } cases[] = {
        {"nothing solid", {{{1, 1, 1}, Colour(0x0FFF)}}, 0, 0},
        {"a lone voxel", {{{1, 1, 1}, red}}, 8, 6},
        {"at the upper corner", {{{3, 3, 3}, red}}, 7, 3},
        {"just below the region", {{{-1, 1, 1}, red}}, 4, 1},
        {"two alike", {{{1, 1, 1}, red}, {{2, 1, 1}, red}}, 12, 6},
        {"two that differ in alpha", {{{1, 1, 1}, red}, {{2, 1, 1}, faintRed}}, 16, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store store(region.grown(1));
        for (const auto& [position, colour] : c.voxels)
            store.setVoxelAt(position, colour);
        const CubeMesh mesh = meshOf(store, region);
        EXPECT_EQ(mesh.vertices.size(), c.vertices);
        EXPECT_EQ(mesh.indices.size(), c.quads * 6);
        EXPECT_EQ(mesh.region, region);
        ASSERT_EQ(mesh.ranges.size(), 1U);
        EXPECT_EQ(mesh.ranges[0].count, mesh.indices.size());
    }
}

TEST(CubeMesher, RandomVoxelsAreEnclosedFacingOutwardAndMatchThePlainDefinition) {
    Random random;
    for (int round = 0; round < 24; ++round) {
        // Cubes and flat sheets; sparse and nearly full; one colour, a few, and enough to crowd a corner's slots.
        const Vector3i size = round % 2 == 0 ? Vector3i::all(7) : Vector3i::all(24) - Vector3i::along(round % 3, 24);
        // Shape changes every round, colours every two and density every eight, so 24 rounds cover
        // all 2 * 4 * 3 combinations.
        const int colours = std::array{1, 2, 3, 200}[round / 2 % 4];
        const int percentSolid = std::array{40, 80, 96}[round / 8];
        Store store({{-3, 28, -4}, Vector3i{-3, 28, -4} + size});
        int solid = 0;
        fill(store, [&](Vector3i) {
            const bool isSolid = random.between(1, 100) <= percentSolid;
            solid += isSolid;
            // A number up to 200 stays within the low 12 bits, so it can't disturb alpha.
            return Colour(static_cast<uint16_t>(random.between(1, colours) | (isSolid ? 0xF000 : 0)));
        });

        // The margin takes in the faces above the topmost voxels, which belong to positions
        // outside the store.
        const Region whole = store.validRegion().grown(3);
        EXPECT_DOUBLE_EQ(enclosedVolume(meshOf(store, whole)), solid);
        for (const Region& region : {whole, Region{{-2, 28, -4}, {3, 33, 40}}}) {
            const CubeMesh mesh = meshOf(store, region);
            const CubeMesh plain = meshPlainly(store, region);
            EXPECT_EQ(mesh.vertices, plain.vertices) << "round " << round;
            EXPECT_EQ(mesh.indices, plain.indices) << "round " << round;
        }
    }
}

} // namespace
} // namespace orvalis
