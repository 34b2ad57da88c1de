#pragma once

#include "OrvalisCore/Colour.h"
#include "OrvalisCore/MultiMaterial.h"
#include "OrvalisCore/Region.h"

#include <cstdint>
#include <vector>

namespace orvalis {

struct CubeVertex {
    Vector3f position;
    Colour colour;

    bool operator==(const CubeVertex&) const = default;
};

struct SmoothVertex {
    Vector3f position;
    Vector3f normal; ///< Of unit length, or nearly zero where the density has no slope.
    TerrainVoxel material;

    bool operator==(const SmoothVertex&) const = default;
};

struct IndexRange {
    uint32_t first = 0;
    uint32_t count = 0;
};

/// An extracted surface. Triangles are counter-clockwise seen from the empty side. Some vertices may belong to no
/// triangle, so reach them through the indices.
template <typename Vertex>
struct VoxelMesh {
    Region region; ///< What was meshed. Positions are relative to its lower corner.
    std::vector<uint32_t> indices;
    std::vector<Vertex> vertices;
    std::vector<IndexRange> ranges;

    /// Empties the arrays and keeps the region.
    void clear() {
        indices.clear();
        vertices.clear();
        ranges.clear();
    }

    /// Ends an extraction: records its region, and one range over all the indices.
    void finish(const Region& extracted) {
        region = extracted;
        ranges = {{0, static_cast<uint32_t>(indices.size())}};
    }

    /// Scales the positions, and nothing else.
    void scale(float factor) {
        for (Vertex& vertex : vertices)
            vertex.position = vertex.position * factor;
    }

    void translate(Vector3f offset) {
        for (Vertex& vertex : vertices)
            vertex.position = vertex.position + offset;
    }
};

using CubeMesh = VoxelMesh<CubeVertex>;
using SmoothMesh = VoxelMesh<SmoothVertex>;

} // namespace orvalis
