/*
 * Checks the coarse meshes of both kinds of volume against simple references. For cubes,
 * halvePlainly averages colours by definition, and the fast halving and the meshes built on it
 * must match it exactly. Smooth terrain is sampled at every second or fourth voxel instead of
 * averaged, so it is compared with a mesh of such samples. Further tests use shapes whose
 * positions and colours can be worked out by hand.
 */
#include "HalveColourVolume.h"
#include "OrvalisCore/CubeMesher.h"
#include "OrvalisCore/MarchingCubesMesher.h"
#include "VolumeTesting.h"
#include "VoxelTesting.h"

namespace orvalis {
namespace {

// Counts the sides on which a solid voxel touches one that isn't solid, from 0 to 6. An empty
// voxel has none, so the result also serves as a test for a visible solid voxel.
template <typename Store>
unsigned openFaces(const Store& store, Vector3i p) {
    const auto isOpen = [&](Vector3i offset) { return !store.getVoxelAt(p + offset).isSolid(); };
    return store.getVoxelAt(p).isSolid() ? std::count_if(faceNeighbours.begin(), faceNeighbours.end(), isOpen) : 0;
}

/// The definition of halving, a voxel at a time.
template <typename Store>
void halvePlainly(const Store& source, Vector3i sourceCorner, DenseVolume<Colour>& halved) {
    // Maps a coarse voxel to its 2 x 2 x 2 source voxels. With a source corner at x = -12 and a
    // halved region from x = 3, the voxel at x = 4 covers -10 and -9.
    const auto blockOf = [&](Vector3i p) {
        const Vector3i corner = sourceCorner + (p - halved.validRegion().lower) * 2;
        return Region{corner, corner + Vector3i::all(1)};
    };
    // Paints `p` with the weighted mean of the box, rounded down: reds of 15 and 4 with weights 1
    // and 3 give 27 / 4, so 6. Below `neededWeight` the voxel keeps what it has, which also avoids
    // a division by zero.
    const auto paintMean = [&](Vector3i p, const Region& box, unsigned neededWeight, auto weightOf) {
        std::array<unsigned, 4> sum{};
        forEachPosition(box, [&](Vector3i v) {
            const Colour c = source.getVoxelAt(v);
            const unsigned w = weightOf(v);
            sum = {sum[0] + w * c.red(), sum[1] + w * c.green(), sum[2] + w * c.blue(), sum[3] + w};
        });
        if (sum[3] >= neededWeight)
            halved.setVoxelAt(p, Colour::fromChannels(sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3], 15));
    };
    // Solid voxels weigh 1 here, so a coarse voxel becomes solid only if its whole block of eight
    // is.
    forEachPosition(halved.validRegion(), [&](Vector3i p) {
        paintMean(p, blockOf(p), 8, [&](Vector3i v) { return source.getVoxelAt(v).isSolid(); });
    });
    // The first pass must be complete, since openFaces looks at coarse neighbours. This one
    // recolours visible voxels from the 4 x 4 x 4 voxels around, weighted by open faces, so buried
    // colours don't count. It never changes which voxels are solid, so its own order doesn't
    // matter.
    forEachPosition(halved.validRegion(), [&](Vector3i p) {
        if (openFaces(halved, p) > 0)
            paintMean(p, blockOf(p).grown(1), 1, [&](Vector3i v) { return openFaces(source, v); });
    });
}

TEST(CubeLevelOfDetail, HalvingMatchesThePlainDefinition) {
    Random random;
    for (const int percentSolid : {80, 97, 100}) {
        SimpleVolume<Colour> source({{-9, 20, -4}, {37, 40, 9}});
        fill(source, [&](Vector3i) {
            // The mask 0x0FFF clears the top four bits, which makes the voxel empty.
            return Colour(random.bits() & (random.between(1, 100) <= percentSolid ? 0xFFFF : 0x0FFF));
        });
        // The first corner starts 3 voxels outside the source on each axis. The second runs past
        // its upper end in y and z, to 41 and 11, so reads beyond both ends are covered.
        for (const Vector3i corner : {Vector3i{-12, 17, -7}, Vector3i{-5, 24, 0}}) {
            const Region coarse{{3, -2, 0}, {22, 6, 5}};
            DenseVolume<Colour> fast(coarse);
            DenseVolume<Colour> plain(coarse);
            halveColourVolume(source, {corner, corner}, fast, coarse);
            halvePlainly(source, corner, plain);
            forEachPosition(coarse, [&](Vector3i p) { ASSERT_EQ(fast.getVoxelAt(p), plain.getVoxelAt(p)) << p; });
        }
    }
}

TEST(LevelOfDetail, StoringOnlyWhatOverlapsTheVolumeGivesTheSameMeshesAsAWholeCoarseCopy) {
    const Region occupied{{-13, -5, 3}, {8, 9, 22}};
    const Region around{{-18, -11, -3}, {13, 20, 28}};
    const auto coarsen = [](const Region& r, int32_t step) {
        return Region{r.lower, r.lower + (r.upper - r.lower) / step};
    };
    Random random;
    auto cubes = makeVolume<ColouredCubesVolume>(occupied, 8);
    auto terrain = makeVolume<SmoothTerrainVolume>(occupied, 8);
    // About one voxel in 301 is empty. Many more holes would leave hardly any cubes, as a voxel at
    // quarter size needs 64 solid ones.
    fill(*cubes.store, [&](Vector3i) { return Colour(random.between(0, 300) == 0 ? 0 : random.bits() | 0x1000); });
    fill(*terrain.store, [&](Vector3i) { return TerrainVoxel{random.bits()}; });

    // The 32 voxels of a side grow to 40, then halve to 20 and 10. The outermost coarse layer only
    // supplies neighbours, so 8 are meshed.
    DenseVolume<Colour> half(coarsen(around.grown(4), 2));
    DenseVolume<Colour> quarter(coarsen(half.validRegion(), 2));
    halvePlainly(*cubes.store, half.validRegion().lower, half);
    halvePlainly(half, quarter.validRegion().lower, quarter);
    CubeMesh plainCubes;
    CubeMesh fastCubes;
    CubeMesher(quarter, quarter.validRegion().grown(-1), plainCubes).execute();
    plainCubes.scale(4);
    // A coarse voxel at 0 stands for the fine voxels 0 to 3, whose centre is 1.5. The terrain
    // below needs no such shift because its samples sit on fine voxels.
    plainCubes.translate(Vector3f::all(1.5F));
    buildCubesMeshAtLod(4, cubes, around, fastCubes);
    ASSERT_FALSE(plainCubes.indices.empty());
    EXPECT_EQ(fastCubes.vertices, plainCubes.vertices);
    EXPECT_EQ(fastCubes.indices, plainCubes.indices);

    DenseVolume<TerrainVoxel> samples(coarsen(around.grown(4), 4));
    const Vector3i corner = samples.validRegion().lower;
    fill(samples, [&](Vector3i p) { return terrain.store->getVoxelAt(corner + (p - corner) * 4); });
    SmoothMesh plainTerrain;
    SmoothMesh fastTerrain;
    MarchingCubesMesher(samples, samples.validRegion().grown(-1), plainTerrain, 147).execute();
    plainTerrain.scale(4);
    // Here 2 is a level, meaning a step of 1 << 2, whereas the cubes' function takes the step of 4
    // itself.
    buildSmoothMeshAtLod(terrain, 2, around, fastTerrain);
    EXPECT_EQ(fastTerrain.vertices, plainTerrain.vertices);
    EXPECT_EQ(fastTerrain.indices, plainTerrain.indices);
}

TEST(CubeLevelOfDetail, ABlockKeepsItsPlaceAndTheColourOfItsSkinAtEveryStep) {
    ColouredCubesVolume volume(0, 0, 0, 30, 30, 30, 8);
    // The corner and the sizes of 16, 12 and 12 are multiples of 4, so no coarse voxel is partly
    // filled at any step.
    const Region block{{4, 8, 12}, {19, 19, 23}};
    const Colour red(0xF00F);
    forEachPosition(
        block, [&](Vector3i p) { volume.store->setVoxelAt(p, block.grown(-1).contains(p) ? Colour(0xFF00) : red); });
    for (const uint32_t step : {1, 2, 4}) {
        CubeMesh mesh;
        buildCubesMeshAtLod(step, volume, volume.octreeRoot->region, mesh);
        // Six faces of two triangles each, so every side must be merged into one rectangle.
        ASSERT_EQ(mesh.indices.size(), 36U) << step;
        for (const uint32_t index : mesh.indices) {
            const auto [p, colour] = mesh.vertices[index];
            EXPECT_TRUE((p.x == 3.5F || p.x == 19.5F) && (p.y == 7.5F || p.y == 19.5F) &&
                        (p.z == 11.5F || p.z == 23.5F));
            EXPECT_EQ(colour, red);
        }
    }
}

TEST(CubeLevelOfDetail, OneColourTerrainHasNoDarkFaces) {
    ColouredCubesVolume volume(0, 0, 0, 62, 62, 62, 8);
    const Colour red(0xF00F);
    // Colour() is what the empty half holds; if it entered the means, the faces would darken.
    fill(*volume.store, [&](Vector3i p) { return p.x < 32 ? red : Colour(); });
    updateAtLevel(volume, 2);
    for (const auto& node : volume.octreeRoot->children)
        for (const CubeVertex& vertex : node->cubicMesh->vertices)
            ASSERT_EQ(vertex.colour, red);
}

TEST(SmoothLevelOfDetail, CoarseSurfacesLieAtARaisedDensityAndTakeTheirMaterialFromTheFineVoxels) {
    // The density is 250 - 4y. Odd layers, which no coarse level samples, are of material 1.
    SmoothTerrainVolume volume(0, 0, 0, 62, 62, 62, 16);
    // Even layers put the density into material 0 and odd ones into material 1. At the top, y =
    // 62, it is still 2.
    fill(*volume.store, [](Vector3i p) { return TerrainVoxel{static_cast<unsigned>(250 - 4 * p.y) << (p.y % 2 * 8)}; });
    const Region region{{16, 16, 16}, {48, 48, 48}};
    for (const auto& [level, threshold] : {std::pair<uint8_t, float>{0, 127}, {1, 137}, {2, 147}}) {
        SmoothMesh mesh;
        buildSmoothMeshAtLod(volume, level, region, mesh);
        resampleVertexMaterials(mesh, toFloats(region.lower), *volume.store);
        EXPECT_EQ(mesh.indices.size(), 6U * (32 >> level) * (32 >> level));
        EXPECT_EQ(mesh.vertices.back().position.x, 32);
        for (const SmoothVertex& vertex : mesh.vertices) {
            // Mesh positions start at the region's lower corner, hence the 16. The thresholds put
            // the surface at 30.75, 28.25 and 25.75.
            ASSERT_EQ(vertex.position.y + 16, (250 - threshold) / 4);
            ASSERT_EQ(vertex.normal, (Vector3f{0, 1, 0}));
            // At level 2 the surface is a quarter of the way from layer 26 to 25, which holds 150
            // of material 1, so about 37 is expected. Coarse samples alone would give 0.
            ASSERT_GT(vertex.material.weight(1), 30U);
        }
    }
}

TEST(SmoothLevelOfDetail, AVertexInEmptySpaceGetsTheFirstMaterial) {
    SimpleVolume<TerrainVoxel> store({{-4, -4, -4}, {4, 4, 4}});
    store.setVoxelAt(-1, 0, 0, weights(0, 0, 200, 0));
    SmoothMesh mesh;
    mesh.vertices = {{{0.5F, 0, 0}, {}, {}}, {{3, 0, 0}, {}, {}}};
    // The offset moves the vertices to x = -0.5 and x = 2. The first is halfway between the filled
    // voxel and an empty one and so gets half of 200; the second has nothing around it.
    resampleVertexMaterials(mesh, {-1, 0, 0}, store);
    EXPECT_EQ(mesh.vertices[0].material, weights(0, 0, 100, 0));
    EXPECT_EQ(mesh.vertices[1].material, weights(255, 0, 0, 0));
}

} // namespace
} // namespace orvalis
