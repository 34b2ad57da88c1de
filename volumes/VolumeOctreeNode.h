#pragma once

#include "OrvalisCore/Region.h"
#include "OrvalisCore/VoxelMesh.h"

#include <array>
#include <cstdint>
#include <memory>

namespace gameplay {
class Node;
}

namespace orvalis {

/// A value of a volume's counter, which orders edits, mesh builds and scene updates.
using Timestamp = uint64_t;

/// A cube of a volume that is meshed and shown as one piece, at one mesh cell for every 2^height voxels.
struct VolumeOctreeNode {
    /// The order in which every walk takes the children: x fastest, then y, then z.
    static constexpr std::array<int, 8> childOrder = {0, 4, 2, 6, 1, 5, 3, 7};

    Region region;
    Timestamp meshLastUpdated = 0;
    Timestamp dataLastModified = 1;
    VolumeOctreeNode* parent;
    /// The child at offset (x, y, z) has index 4x + 2y + z. Children that would lie outside the volume don't exist.
    std::array<std::unique_ptr<VolumeOctreeNode>, 8> children;
    bool wanted = false;         ///< Chosen by the update in progress.
    bool renderThisNode = false; ///< Chosen by the last finished update.
    /// The mesh of the volume's kind, relative to the region's lower corner; null where there is no surface.
    std::unique_ptr<SmoothMesh> smoothMesh;
    std::unique_ptr<CubeMesh> cubicMesh;
    gameplay::Node* sceneNode = nullptr; ///< The engine node that mirrors this one. Opaque here, and not owned.
    uint8_t height;                      ///< 0 at the leaves.

    VolumeOctreeNode(const Region& nodeRegion, VolumeOctreeNode* parentNode);

    /// Halfway between the corners, truncated toward zero.
    Vector3i centre() const;

    bool isStale() const { return meshLastUpdated <= dataLastModified; }

    /// Stamps each node at or below this one whose shape can depend on the marked voxels. That reaches one mesh cell
    /// beyond a node, so it is each node whose region, grown by 2^height, meets the mark. The shade of a coarse cube's
    /// face reaches further, and may lag behind an edit.
    void markAsModified(const Region& mark, Timestamp time);
    void markAsModified(int32_t x, int32_t y, int32_t z, Timestamp time);

    /// The same as marking each voxel of a run along +x in turn, with stamps from `firstTime` up, but in one walk.
    void markRunAsModified(const Region& run, Timestamp firstTime);

    template <typename Visit>
    void forEachChild(Visit visit) const {
        for (const int index : childOrder)
            if (children[index])
                visit(*children[index]);
    }
};

} // namespace orvalis
