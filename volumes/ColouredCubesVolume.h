#pragma once

#include "Volume.h"

namespace orvalis {

/// A volume of `Colour` voxels, shown as cubes.
class ColouredCubesVolume final : public Volume<Colour> {
public:
    using Volume::Volume;

private:
    void buildNodeMesh(VolumeOctreeNode& node) override;
};

/// Meshes `region` with cubes of `step` voxels a side: 1, 2 or 4; any other step leaves the mesh empty. At every step
/// the positions are in voxels from the region's lower corner.
void buildCubesMeshAtLod(uint32_t step, const ColouredCubesVolume& volume, const Region& region, CubeMesh& mesh);

} // namespace orvalis
