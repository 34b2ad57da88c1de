#include "SmoothTerrainVolume.h"

#include "OrvalisCore/Interpolation.h"
#include "OrvalisCore/MarchingCubesMesher.h"
#include "Reduction.h"

namespace orvalis {

void SmoothTerrainVolume::buildNodeMesh(VolumeOctreeNode& node) {
    if (!node.region.meets(store->validRegion()))
        return; // Every corner of its cells is outside the store, so it never has a triangle.
    SmoothMesh mesh;
    buildSmoothMeshAtLod(*this, node.height, node.region, mesh);
    // Subsampling can step right over a thin layer of material, so a coarse mesh is painted from the real voxels.
    if (node.height > 0)
        resampleVertexMaterials(mesh, toFloats(node.region.lowerCorner()), *store);
    node.smoothMesh = keepIfVisible(std::move(mesh));
}

void buildSmoothMeshAtLod(const SmoothTerrainVolume& volume, uint8_t level, const Region& region, SmoothMesh& mesh) {
    if (level == 0) {
        MarchingCubesMesher(*volume.store, region, mesh, surfaceDensity).execute();
        return;
    }
    const int32_t step = 1 << level;
    // One sample more on every side, for the gradients.
    const Reduction reduction(region.grown(step), step, volume.store->validRegion());
    DenseVolume<TerrainVoxel> samples(reduction.stored);
    subsampleVolume(reduction.stored, step, *volume.store, reduction.source, samples);

    // A higher threshold draws the coarse surface a little way into the solid.
    const auto threshold = static_cast<uint8_t>(surfaceDensity + 5 * step);
    MarchingCubesMesher(samples, reduction.coarse.grown(-1), mesh, threshold).execute();
    mesh.scale(static_cast<float>(step));
}

void subsampleVolume(const Region& destinationRegion, uint32_t step, const SimpleVolume<TerrainVoxel>& source,
                     const Region& sourceRegion, DenseVolume<TerrainVoxel>& destination) {
    const auto stride = static_cast<int32_t>(step);
    destination.editEachRun(destinationRegion, [&](Vector3i start, std::span<TerrainVoxel> run) {
        Vector3i position = sourceRegion.lower + (start - destinationRegion.lower) * stride;
        for (TerrainVoxel& sample : run) {
            sample = source.getVoxelAt(position);
            position.x += stride;
        }
    });
}

void resampleVertexMaterials(SmoothMesh& mesh, Vector3f offset, const SimpleVolume<TerrainVoxel>& store) {
    for (SmoothVertex& vertex : mesh.vertices) {
        vertex.material = sampleTrilinear(store, vertex.position + offset);
        if (vertex.material == TerrainVoxel{})
            vertex.material.setWeight(0, TerrainVoxel::weightMax);
    }
}

TerrainVoxel sampleTrilinear(const SimpleVolume<TerrainVoxel>& store, Vector3f position) {
    VoxelCursor cursor(store);
    cursor.setPosition(floorToInts(position));
    std::array<TerrainVoxel, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = cursor.peek({i & 1, i >> 1 & 1, i >> 2});
    if (corners == std::array<TerrainVoxel, 8>{})
        return {}; // Most of what a ray passes through.
    const Vector3f fraction = position - toFloats(cursor.position());
    return interpolateTrilinear(corners, fraction.x, fraction.y, fraction.z);
}

} // namespace orvalis
