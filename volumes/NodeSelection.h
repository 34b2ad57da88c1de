#pragma once

#include "VolumeOctreeNode.h"

// An update is four walks, in this order: resetWanted, selectNodesForView, Volume::updateNodeMeshes, applyWanted.
namespace orvalis {

/// Higher nodes are never shown, so meshes have cells of one, two or four voxels.
constexpr uint8_t highestShownHeight = 2;

/// Clears `wanted` on the node and all below it.
void resetWanted(VolumeOctreeNode& node);

/// Sets `wanted` on the highest nodes that look small enough: those whose diagonal, divided by the distance to their
/// centre, is at most `lodThreshold`. A threshold of 0 chooses the leaves; a larger one chooses coarser nodes.
void selectNodesForView(VolumeOctreeNode& node, Vector3f viewPosition, float lodThreshold);

/// Publishes the choice: copies `wanted` to `renderThisNode` on the node and all below it.
void applyWanted(VolumeOctreeNode& node);

} // namespace orvalis
