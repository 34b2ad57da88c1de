#pragma once

#include "OrvalisCore/Region.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace orvalis {

/// What the side of an octree node is counted in.
enum class Subdivision {
    Voxels = 0, ///< Coloured cubes. Neighbouring nodes are disjoint.
    Cells = 1,  ///< Smooth terrain. Cells lie between voxels, so neighbouring nodes share a layer of voxels.
};

/// Where the octree of a volume lies.
struct OctreeLayout {
    Region covered; ///< The volume's region, and the layer around it that its outermost surface needs.
    Region root;    ///< A cube around `covered`, with a side that is a power of two.
    uint8_t rootHeight;
};

/// Lays out the octree of a volume over `region`, with leaves of side `baseNodeSize`. A volume that can't be built is
/// reported through `throwHandler` and has no layout.
std::optional<OctreeLayout> planOctree(const Region& region, uint32_t baseNodeSize, Subdivision mode,
                                       size_t bytesPerVoxel);

} // namespace orvalis
