#include "Raycast.h"

#include "OrvalisCore/VoxelCursor.h"
#include "SmoothTerrainVolume.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace orvalis {
namespace {

/// A ray that starts this close to the store is followed from its start. From further off that would be slow, and the
/// rounding of so many steps would bend it.
constexpr double nearby = 4096;

/// Longer than the way across any store, and short enough to count steps along in 32 bits.
constexpr double longestRay = 1 << 26;

using Vector3d = std::array<double, 3>;

Vector3d widen(Vector3f v) {
    return {v.x, v.y, v.z};
}

Vector3f narrow(const Vector3d& v) {
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}

Vector3d addScaled(const Vector3d& a, const Vector3d& b, double factor) {
    return {a[0] + b[0] * factor, a[1] + b[1] * factor, a[2] + b[2] * factor};
}

double length(const Vector3d& v) {
    return std::hypot(v[0], v[1], v[2]);
}

bool isNearby(const Vector3d& point, const Region& region) {
    for (int axis = 0; axis < 3; ++axis)
        if (point[axis] < region.lower[axis] - nearby || point[axis] > region.upper[axis] + nearby)
            return false;
    return true;
}

struct Segment {
    Vector3d start;
    Vector3d displacement;
    bool shortened = false; ///< Whether its end has been moved.

    /// Moves the start forward to where the segment enters the slabs of `box`, or returns false if it ends before.
    bool advanceTo(const Region& box) {
        double entry = 0;
        Vector3d entryPoint = start;
        for (int axis = 0; axis < 3; ++axis) {
            const double face = displacement[axis] > 0 ? box.lower[axis] : box.upper[axis];
            const double t = displacement[axis] == 0 ? 0 : (face - start[axis]) / displacement[axis];
            if (t > entry) {
                entry = t;
                entryPoint = addScaled(start, displacement, t);
                entryPoint[axis] = face; // From very far away, the sum has lost every digit of this.
            }
        }
        start = entryPoint;
        displacement = addScaled(displacement, displacement, -entry);
        return entry <= 1;
    }
};

/// The part of a ray that single precision can follow through `region`; nothing if the ray is sure to miss.
/// An ordinary ray comes back as it is.
std::optional<Segment> bringWithinRange(Segment ray, const Region& region) {
    constexpr double beyondAnyFloat = 1e100;
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(ray.start[axis]) || std::isnan(ray.displacement[axis]))
            return std::nullopt;
        ray.displacement[axis] = std::clamp(ray.displacement[axis], -beyondAnyFloat, beyondAnyFloat);
    }
    if (!isNearby(ray.start, region) && !(ray.advanceTo(region.grown(2)) && isNearby(ray.start, region)))
        return std::nullopt;
    ray.shortened = length(ray.displacement) > longestRay;
    if (ray.shortened)
        ray.displacement = addScaled({}, ray.displacement, longestRay / length(ray.displacement));
    return ray;
}

/// A distance after which a ray from `start` has left `region` far behind, measured along the axes or straight.
double distanceToLeave(const Vector3d& start, const Region& region) {
    double furthestCorner = 0;
    for (int axis = 0; axis < 3; ++axis)
        furthestCorner += std::max(start[axis] - region.lower[axis], region.upper[axis] - start[axis]);
    return 3 * furthestCorner + nearby;
}

} // namespace

// Amanatides and Woo. Ties go to x, then y, then z.
bool castRayThroughVoxels(Vector3f start, Vector3f end, const SimpleVolume<Colour>& store, Vector3i& voxelPosition) {
    const std::optional<Segment> ray =
        bringWithinRange({widen(start), addScaled(widen(end), widen(start), -1)}, store.validRegion());
    if (!ray)
        return false;
    // Shifted by half a voxel, so that voxels begin at whole numbers.
    const Vector3f from = narrow(ray->start) + Vector3f::all(0.5F);
    const Vector3f to =
        (ray->shortened ? narrow(addScaled(ray->start, ray->displacement, 1)) : end) + Vector3f::all(0.5F);
    const Vector3i last = floorToInts(to);

    Vector3i step;
    Vector3f tDelta; // The fraction of the ray that crosses one voxel.
    Vector3f tMax;   // The fraction at which it leaves the current voxel.
    for (int axis = 0; axis < 3; ++axis) {
        const float face = std::floor(from[axis]);
        step[axis] = to[axis] < from[axis] ? -1 : 1;
        tDelta[axis] = 1 / std::abs(to[axis] - from[axis]);
        tMax[axis] = to[axis] == from[axis]
                         ? std::numeric_limits<float>::infinity()
                         : (step[axis] < 0 ? from[axis] - face : face + 1 - from[axis]) * tDelta[axis];
    }

    VoxelCursor cursor(store);
    cursor.setPosition(floorToInts(from));
    for (int32_t budget = floorToInt(distanceToLeave(ray->start, store.validRegion())); budget > 0; --budget) {
        voxelPosition = cursor.position();
        if (cursor.getVoxel().isSolid())
            return true;
        const int axis = tMax.x <= tMax.y && tMax.x <= tMax.z ? 0 : tMax.y <= tMax.z ? 1 : 2;
        if (voxelPosition[axis] == last[axis])
            return false;
        tMax[axis] += tDelta[axis];
        cursor.step(axis, step[axis]);
    }
    return false;
}

bool smoothRaycast(Vector3f displacement, const SimpleVolume<TerrainVoxel>& store, Vector3f start,
                   Vector3f& hitPosition, float stepLength) {
    const std::optional<Segment> ray = bringWithinRange({widen(start), widen(displacement)}, store.validRegion());
    if (!ray || !(stepLength > 0))
        return false;
    const Vector3f whole = narrow(ray->displacement);
    const int32_t steps = floorToInt(whole.length() / stepLength);
    const Vector3f stepVector = whole / static_cast<float>(steps);
    const int32_t samples = std::min(steps, floorToInt(distanceToLeave(ray->start, store.validRegion()) / stepLength));
    const Region inReach = store.validRegion().grown(1);

    Vector3f position = narrow(ray->start);
    for (int32_t i = 0; i < samples; ++i) {
        hitPosition = position;
        if (inReach.contains(floorToInts(position)) && sampleTrilinear(store, position).totalWeight() > surfaceDensity)
            return true;
        position = position + stepVector;
    }
    return false;
}

} // namespace orvalis
