#pragma once

#include "GameplayColouredCubesVolume.h"
#include "GameplaySmoothTerrainVolume.h"
#include "core/Ray.h"

namespace orvalis {

/// Casts rays in a volume's own coordinates. `distance` is in voxels; it may be infinite, or negative to cast
/// backwards. A miss returns false and leaves `result` as it was.
class GameplayRaycasting {
public:
    /// The result is the position of the first solid voxel.
    static bool gameplayRaycast(const GameplayColouredCubesVolume* volume, gameplay::Ray ray, float distance,
                                gameplay::Vector3& result);

    /// The result is a point up to half a voxel under the surface.
    static bool gameplayRaycast(const GameplaySmoothTerrainVolume* volume, gameplay::Ray ray, float distance,
                                gameplay::Vector3& result);
};

} // namespace orvalis
