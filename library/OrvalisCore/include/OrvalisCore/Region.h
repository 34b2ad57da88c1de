#pragma once

#include "OrvalisCore/Vector.h"

#include <algorithm>
#include <cstddef>

namespace orvalis {

/// A box of voxels. Both corners are inclusive; with upper below lower on any axis the box is empty.
struct Region {
    Vector3i lower;
    Vector3i upper;

    static constexpr Region none() { return {Vector3i::all(0), Vector3i::all(-1)}; }

    constexpr Vector3i lowerCorner() const { return lower; }
    constexpr Vector3i upperCorner() const { return upper; }

    constexpr bool isEmpty() const { return upper.x < lower.x || upper.y < lower.y || upper.z < lower.z; }

    /// The number of voxels along each axis.
    constexpr Vector3i size() const { return upper - lower + Vector3i::all(1); }

    constexpr size_t voxelCount() const {
        const Vector3i n = size();
        return isEmpty() ? 0 : static_cast<size_t>(n.x) * static_cast<size_t>(n.y) * static_cast<size_t>(n.z);
    }

    /// Where a voxel of the region lies in an array of them all: x fastest, then y, then z.
    constexpr ptrdiff_t indexOf(Vector3i p) const {
        const Vector3i n = size();
        const Vector3i offset = p - lower;
        return (ptrdiff_t{offset.z} * n.y + offset.y) * n.x + offset.x;
    }

    constexpr bool contains(Vector3i p) const {
        return p.x >= lower.x && p.x <= upper.x && p.y >= lower.y && p.y <= upper.y && p.z >= lower.z && p.z <= upper.z;
    }

    /// Extended by `margin` voxels on every side; a negative margin shrinks it.
    constexpr Region grown(int32_t margin) const {
        return {lower - Vector3i::all(margin), upper + Vector3i::all(margin)};
    }

    constexpr Region intersection(const Region& other) const {
        return {{std::max(lower.x, other.lower.x), std::max(lower.y, other.lower.y), std::max(lower.z, other.lower.z)},
                {std::min(upper.x, other.upper.x), std::min(upper.y, other.upper.y), std::min(upper.z, other.upper.z)}};
    }

    constexpr bool meets(const Region& other) const { return !intersection(other).isEmpty(); }

    /// The region's x and y extent in the plane `z`.
    constexpr Region slice(int32_t z) const { return {{lower.x, lower.y, z}, {upper.x, upper.y, z}}; }

    constexpr bool operator==(const Region&) const = default;
    constexpr bool operator!=(const Region&) const = default;
};

/// Calls `visit(position)` for each voxel of `region`: x fastest, then y, then z.
template <typename Visit>
void forEachPosition(const Region& region, Visit visit) {
    for (int32_t z = region.lower.z; z <= region.upper.z; ++z)
        for (int32_t y = region.lower.y; y <= region.upper.y; ++y)
            for (int32_t x = region.lower.x; x <= region.upper.x; ++x)
                visit(Vector3i{x, y, z});
}

} // namespace orvalis
