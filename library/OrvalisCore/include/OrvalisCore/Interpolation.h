#pragma once

#include "OrvalisCore/MultiMaterial.h"

#include <array>

namespace orvalis {

/// Spelled out because `std::lerp` may round differently.
constexpr double blend(double a, double b, double t) {
    return a + t * (b - a);
}

/// Blends two voxels weight by weight, truncating: `a` at t = 0, `b` at t = 1.
inline TerrainVoxel interpolateLinear(TerrainVoxel a, TerrainVoxel b, float t) {
    return truncateWeights([&](unsigned i) { return blend(a.weight(i), b.weight(i), t); });
}

/// Blends the corners of a cell weight by weight, truncating. Corner (i, j, k) is `corners[i + 2j + 4k]`, and
/// (fx, fy, fz) is the position inside the cell.
inline TerrainVoxel interpolateTrilinear(const std::array<TerrainVoxel, 8>& corners, float fx, float fy, float fz) {
    return truncateWeights([&](unsigned i) {
        const auto edge = [&](unsigned first) {
            return static_cast<float>(blend(corners[first].weight(i), corners[first + 1].weight(i), fx));
        };
        const auto face = [&](unsigned first) { return static_cast<float>(blend(edge(first), edge(first + 2), fy)); };
        return blend(face(0), face(4), fz);
    });
}

} // namespace orvalis
