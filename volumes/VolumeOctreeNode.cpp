/*
 * Passes edits down the octree as stamps that make the affected nodes stale. A node out of reach
 * ends the walk, since its children lie inside it and reach less far.
 */
#include "VolumeOctreeNode.h"

#include <algorithm>

namespace orvalis {
namespace {

/// How far beyond its region a node's shape is affected. The root of a refused volume is too high to shift by.
int64_t reach(const VolumeOctreeNode& node) {
    return int64_t{1} << std::min<int>(node.height, 32);
}

bool isWithinReach(const VolumeOctreeNode& node, const Region& mark) {
    // A height-2 node whose upper x is 31 is reached by a mark at 35, but not at 36.
    const int64_t margin = reach(node);
    for (int axis = 0; axis < 3; ++axis)
        if (node.region.upper[axis] + margin < mark.lower[axis] || mark.upper[axis] < node.region.lower[axis] - margin)
            return false;
    return true;
}

} // namespace

VolumeOctreeNode::VolumeOctreeNode(const Region& nodeRegion, VolumeOctreeNode* parentNode)
    : region(nodeRegion), parent(parentNode), height(parentNode ? parentNode->height - 1 : 0) {}

Vector3i VolumeOctreeNode::centre() const {
    Vector3i middle;
    for (int axis = 0; axis < 3; ++axis)
        middle[axis] = static_cast<int32_t>((int64_t{region.lower[axis]} + region.upper[axis]) / 2);
    return middle;
}

void VolumeOctreeNode::markAsModified(const Region& mark, Timestamp time) {
    if (!isWithinReach(*this, mark))
        return;
    // Replaces the old stamp without comparing, so times must not run backwards, or a stale node
    // could pass for fresh.
    dataLastModified = time;
    forEachChild([&](VolumeOctreeNode& child) { child.markAsModified(mark, time); });
}

void VolumeOctreeNode::markAsModified(int32_t x, int32_t y, int32_t z, Timestamp time) {
    markAsModified({{x, y, z}, {x, y, z}}, time);
}

void VolumeOctreeNode::markRunAsModified(const Region& run, Timestamp firstTime) {
    if (!isWithinReach(*this, run))
        return;
    // The last voxel of the run within reach decides the stamp. For a run from x 10 to 20 with
    // stamps from 100, a leaf ending at 15 reaches 16 and gets 106.
    const int64_t lastInReach = std::min<int64_t>(run.upper.x, region.upper.x + reach(*this));
    dataLastModified = firstTime + static_cast<Timestamp>(lastInReach - run.lower.x);
    forEachChild([&](VolumeOctreeNode& child) { child.markRunAsModified(run, firstTime); });
}

} // namespace orvalis
