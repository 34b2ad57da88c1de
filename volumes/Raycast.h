#pragma once

#include "OrvalisCore/Colour.h"
#include "OrvalisCore/MultiMaterial.h"
#include "OrvalisCore/SimpleVolume.h"

// A ray may be of any length, infinite included, and start at any finite distance: a cast takes time bounded by the
// size of the store. One that starts more than 4096 voxels away is picked up where it nears the store. A ray with a NaN
// in it misses.
namespace orvalis {

/// Walks from `start` to `end` through voxels that are unit cubes centred on their positions, and returns whether one
/// was solid. `voxelPosition` is the last voxel that was tested.
bool castRayThroughVoxels(Vector3f start, Vector3f end, const SimpleVolume<Colour>& store, Vector3i& voxelPosition);

/// Samples the terrain about every `stepLength` from `start` up to, but not including, `start + displacement`, and
/// returns whether the weights of a sample added up to more than the surface's density. `hitPosition` is the last
/// sample. A ray shorter than one step takes none.
bool smoothRaycast(Vector3f displacement, const SimpleVolume<TerrainVoxel>& store, Vector3f start,
                   Vector3f& hitPosition, float stepLength);

} // namespace orvalis
