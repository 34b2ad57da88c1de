#include "GameplayRaycasting.h"

#include "Raycast.h"
#include "VectorConversion.h"

#include <algorithm>
#include <limits>

// The rays are taken by value because the copy is what normalises them.
// NOLINTBEGIN(performance-unnecessary-value-param)
namespace orvalis {
namespace {

Vector3f offsetAlong(const gameplay::Ray& ray, float distance) {
    // Multiplying by infinity would lose the direction, and turn its zeros into NaN.
    constexpr float furthest = std::numeric_limits<float>::max();
    return fromEngine(ray.getDirection()) * std::clamp(distance, -furthest, furthest);
}

} // namespace

bool GameplayRaycasting::gameplayRaycast(const GameplayColouredCubesVolume* volume, gameplay::Ray ray, float distance,
                                         gameplay::Vector3& result) {
    const Vector3f start = fromEngine(ray.getOrigin());
    Vector3i voxel;
    const bool hit = castRayThroughVoxels(start, start + offsetAlong(ray, distance), *volume->volume->store, voxel);
    if (hit)
        result = toEngine(toFloats(voxel));
    return hit;
}

bool GameplayRaycasting::gameplayRaycast(const GameplaySmoothTerrainVolume* volume, gameplay::Ray ray, float distance,
                                         gameplay::Vector3& result) {
    constexpr float stepLength = 0.5F;
    Vector3f point;
    const bool hit = smoothRaycast(offsetAlong(ray, distance), *volume->volume->store, fromEngine(ray.getOrigin()),
                                   point, stepLength);
    if (hit)
        result = toEngine(point);
    return hit;
}

} // namespace orvalis
// NOLINTEND(performance-unnecessary-value-param)
