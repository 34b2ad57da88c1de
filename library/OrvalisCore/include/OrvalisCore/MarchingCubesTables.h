#pragma once

#include "OrvalisCore/Vector.h"

#include <array>
#include <cstdint>

// Lorensen and Cline's marching cubes. Bit i + 2j + 4k of a cell's *case* is set when its corner (i, j, k) is empty.
namespace orvalis {

struct CellEdge {
    Vector3i start; ///< The corner at its lower end.
    int axis;
};

constexpr std::array<CellEdge, 12> cellEdges = {{
    {{0, 0, 0}, 0},
    {{1, 0, 0}, 1},
    {{0, 1, 0}, 0},
    {{0, 0, 0}, 1},
    {{0, 0, 1}, 0},
    {{1, 0, 1}, 1},
    {{0, 1, 1}, 0},
    {{0, 0, 1}, 1},
    {{0, 0, 0}, 2},
    {{1, 0, 0}, 2},
    {{1, 1, 0}, 2},
    {{0, 1, 0}, 2},
}};

/// By case: bit e is set when the surface cuts edge e.
extern const std::array<int32_t, 256> edgeTable;

/// By case: up to five triangles, each as the three edges that its vertices lie on, followed by -1.
extern const std::array<std::array<int32_t, 16>, 256> triTable;

} // namespace orvalis
