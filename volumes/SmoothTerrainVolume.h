#pragma once

#include "OrvalisCore/DenseVolume.h"
#include "Volume.h"

namespace orvalis {

/// The density at which the terrain's surface lies.
constexpr uint8_t surfaceDensity = 127;

/// A volume of material weights, shown as the smooth surface where they add up to `surfaceDensity`.
class SmoothTerrainVolume final : public Volume<TerrainVoxel> {
public:
    using Volume::Volume;

private:
    void buildNodeMesh(VolumeOctreeNode& node) override;
};

/// Meshes `region` with cells of 2^level voxels a side. At every level the positions are in voxels from the region's
/// lower corner.
void buildSmoothMeshAtLod(const SmoothTerrainVolume& volume, uint8_t level, const Region& region, SmoothMesh& mesh);

/// Copies every `step`-th voxel of the source, counted from the lower corner of `sourceRegion`, without filtering.
void subsampleVolume(const Region& destinationRegion, uint32_t step, const SimpleVolume<TerrainVoxel>& source,
                     const Region& sourceRegion, DenseVolume<TerrainVoxel>& destination);

/// Gives each vertex the material that the store has at its position plus `offset`, or material 0 where it has none.
void resampleVertexMaterials(SmoothMesh& mesh, Vector3f offset, const SimpleVolume<TerrainVoxel>& store);

/// The blend of the eight voxels around `position`.
TerrainVoxel sampleTrilinear(const SimpleVolume<TerrainVoxel>& store, Vector3f position);

} // namespace orvalis
