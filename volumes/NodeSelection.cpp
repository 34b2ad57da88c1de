/*
 * Descends the octree until a node is low and small enough to draw, and visits nothing below it.
 * Selection sets flags but clears none, so resetWanted must run first.
 */
#include "NodeSelection.h"

#include <cmath>

namespace orvalis {
namespace {

/// Infinite when seen from the node's very centre.
float apparentSize(const VolumeOctreeNode& node, Vector3f viewPosition) {
    const Vector3i e = node.region.upperCorner() - node.region.lowerCorner();
    const int64_t diagonalSquared = int64_t{e.x} * e.x + int64_t{e.y} * e.y + int64_t{e.z} * e.z;
    return std::sqrt(static_cast<float>(diagonalSquared)) / (viewPosition - toFloats(node.centre())).length();
}

} // namespace

void resetWanted(VolumeOctreeNode& node) {
    node.wanted = false;
    node.forEachChild(resetWanted);
}

void selectNodesForView(VolumeOctreeNode& node, Vector3f viewPosition, float lodThreshold) {
    // A leaf is taken however near it is. At a threshold of 0.5, a height-1 node of diagonal 55 is
    // kept from 110 away and split from 100.
    if (node.height > highestShownHeight || (node.height > 0 && lodThreshold < apparentSize(node, viewPosition)))
        node.forEachChild([&](VolumeOctreeNode& child) { selectNodesForView(child, viewPosition, lodThreshold); });
    else
        node.wanted = true;
}

void applyWanted(VolumeOctreeNode& node) {
    node.renderThisNode = node.wanted;
    node.forEachChild(applyWanted);
}

} // namespace orvalis
