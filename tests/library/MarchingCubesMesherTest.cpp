/*
 * Checks that the two marching cubes tables agree, then tries the mesher on a lone voxel with a
 * known mesh, on random voxels whose surface must be closed, and against `meshPlainly`. That
 * reference first puts a vertex on each cut edge, then looks these up to build the triangles of
 * each cell. Vertices and indices must match it in order as well as value, from the dense store
 * and the block store alike.
 */
#include "OrvalisCore/MarchingCubesMesher.h"
#include "OrvalisCore/DenseVolume.h"
#include "OrvalisCore/SimpleVolume.h"
#include "VoxelTesting.h"

#include <map>

namespace orvalis {
namespace {

template <typename Store>
SmoothMesh meshOf(const Store& store, const Region& region, uint8_t threshold = 127) {
    SmoothMesh mesh;
    MarchingCubesMesher(store, region, mesh, threshold).execute();
    return mesh;
}

/// The definition of the mesh, a voxel at a time.
SmoothMesh meshPlainly(const DenseVolume<TerrainVoxel>& store, const Region& region, int threshold) {
    const auto d = [&](Vector3i p) -> int { return density(store.getVoxelAt(p)); };
    const auto gradient = [&](Vector3i p) {
        // Lower neighbour minus upper one, so normals point from dense to thin.
        const auto along = [&](int axis) { return d(p - Vector3i::along(axis, 1)) - d(p + Vector3i::along(axis, 1)); };
        return toFloats({along(0), along(1), along(2)});
    };
    SmoothMesh mesh;
    // Keyed by an edge's lower end and its axis, so all cells around the edge share one vertex.
    std::map<std::pair<ptrdiff_t, int>, uint32_t> vertexOnEdge;
    forEachPosition(region, [&](Vector3i a) {
        for (int axis = 0; axis < 3; ++axis) {
            // At the upper side of the region this end lies outside, so some vertices are used by
            // no triangle.
            const Vector3i b = a + Vector3i::along(axis, 1);
            if ((d(a) < threshold) == (d(b) < threshold))
                continue;
            // Just one end is below the threshold, so the densities differ and the divisor is not
            // zero. Densities 0 and 254 at threshold 127 give 0.5.
            const float t = static_cast<float>(threshold - d(a)) / static_cast<float>(d(b) - d(a));
            const Vector3f n = gradient(a) * (1 - t) + gradient(b) * t;
            vertexOnEdge[{region.indexOf(a), axis}] = static_cast<uint32_t>(mesh.vertices.size());
            // With next to no gradient the normal stays unscaled, which avoids dividing by zero.
            mesh.vertices.push_back({toFloats(a - region.lower) + toFloats(b - a) * t,
                                     n.lengthSquared() > 0.000001F ? n / n.length() : n,
                                     interpolateLinear(store.getVoxelAt(a), store.getVoxelAt(b), t)});
        }
    });
    forEachPosition({region.lower, region.upper - Vector3i::all(1)}, [&](Vector3i cell) {
        int cellCase = 0;
        // Bit i is set where corner i is below the threshold. Bits 0, 1 and 2 of i are the
        // corner's x, y and z offsets, so corner 5 is {1, 0, 1}.
        for (int i = 0; i < 8; ++i)
            cellCase |= (d(cell + Vector3i{i & 1, i >> 1 & 1, i >> 2}) < threshold) << i;
        // An entry of -1 names no edge. `at` throws if the table names an edge that is not cut.
        for (const int edge : triTable[cellCase])
            if (edge != -1)
                mesh.indices.push_back(
                    vertexOnEdge.at({region.indexOf(cell + cellEdges[edge].start), cellEdges[edge].axis}));
    });
    return mesh;
}

TEST(MarchingCubes, EachCaseUsesExactlyItsCutEdges) {
    size_t corners = 0;
    for (int cellCase = 0; cellCase < 256; ++cellCase) {
        int used = 0;
        for (const int edge : triTable[cellCase]) {
            used |= edge == -1 ? 0 : 1 << edge;
            corners += edge != -1;
        }
        EXPECT_EQ(used, edgeTable[cellCase]) << cellCase;
    }
    EXPECT_EQ(corners, 820U * 3);
}

TEST(MarchingCubes, ALoneVoxelIsAnOctahedronWithOutwardNormals) {
    SimpleVolume<TerrainVoxel> store({{0, 0, 0}, {4, 4, 4}});
    store.setVoxelAt(2, 2, 2, weights(0, 0, 255, 0));
    const SmoothMesh mesh = meshOf(store, store.validRegion());

    // Density falls from 255 to 0 over one unit and meets 127 after (255 - 127) / 255 of it. The
    // octahedron has six corners and eight triangles, hence 24 indices.
    constexpr float radius = 128.0F / 255;
    EXPECT_EQ(mesh.vertices.size(), 6U);
    EXPECT_EQ(mesh.indices.size(), 24U);
    EXPECT_NEAR(enclosedVolume(mesh), 4 * radius * radius * radius / 3, 1e-5);
    for (const SmoothVertex& vertex : mesh.vertices) {
        EXPECT_LT((vertex.position - Vector3f::all(2) - vertex.normal * radius).length(), 1e-6);
        EXPECT_NEAR(vertex.material.weight(2), 127, 1);
    }
}

TEST(MarchingCubes, RandomVoxelsGiveAClosedSurfaceAroundTheSolid) {
    Random random;
    SimpleVolume<TerrainVoxel> store({{-5, -5, -5}, {6, 6, 6}});
    int solid = 0;
    fill(store, [&](Vector3i) {
        const bool isSolid = random.between(0, 9) < 6;
        solid += isSolid;
        return weights(isSolid ? 254 : 0, 0, 0, 0); // Puts every vertex in the middle of its edge.
    });
    const SmoothMesh mesh = meshOf(store, store.validRegion().grown(1));

    std::map<std::pair<uint32_t, uint32_t>, int> balance; // Of each edge's uses in one direction and the other.
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
        const uint32_t from = mesh.indices[i];
        const uint32_t to = mesh.indices[i % 3 == 2 ? i - 2 : i + 1];
        // Two triangles that face the same way run along their shared edge in opposite directions,
        // so on a closed surface each edge sums to zero.
        balance[std::minmax(from, to)] += from < to ? 1 : -1;
    }
    for (const auto& [edge, count] : balance)
        ASSERT_EQ(count, 0);
    EXPECT_NEAR(enclosedVolume(mesh), solid, solid * 0.15);
}

TEST(MarchingCubes, BothStoresMatchThePlainDefinition) {
    const Region valid{{-6, 27, -3}, {5, 36, 4}};
    Random random;
    DenseVolume<TerrainVoxel> dense(valid);
    SimpleVolume<TerrainVoxel> blocks(valid);
    // Sums that wrap, densities right on the threshold, and flat stretches without a gradient.
    fill(dense, [&](Vector3i p) { return p.x > 0 ? TerrainVoxel{random.bits()} : weights(p.y % 2 * 127, 0, 0, 0); });
    fill(blocks, [&](Vector3i p) { return dense.getVoxelAt(p); });

    for (const Region& region :
         {valid.grown(4), valid, valid.grown(-2), valid.slice(0), Region{{50, 0, 0}, {55, 5, 5}}}) {
        // No density is below 0, so threshold 0 must give an empty mesh.
        for (const uint8_t threshold : {0, 127, 147}) {
            const SmoothMesh plain = meshPlainly(dense, region, threshold);
            for (const SmoothMesh& mesh : {meshOf(dense, region, threshold), meshOf(blocks, region, threshold)}) {
                EXPECT_EQ(mesh.vertices, plain.vertices) << region;
                EXPECT_EQ(mesh.indices, plain.indices) << region;
                EXPECT_EQ(mesh.region, region);
            }
        }
    }
}

} // namespace
} // namespace orvalis
