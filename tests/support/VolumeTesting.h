#pragma once

#include "ColouredCubesVolume.h"
#include "NodeSelection.h"
#include "Scenes.h"
#include "SmoothTerrainVolume.h"

#include <vector>

namespace orvalis {

template <typename V>
V makeVolume(const Region& region, uint32_t baseNodeSize) {
    const auto [lower, upper] = region;
    return V(lower.x, lower.y, lower.z, upper.x, upper.y, upper.z, baseNodeSize);
}

template <typename T>
void fillWithHills(Volume<T>& volume, int32_t height) {
    fill(*volume.store, [&](Vector3i p) { return hills<T>(p, height); });
}

template <typename T>
void update(Volume<T>& volume, Vector3f eye, float threshold) {
    resetWanted(*volume.octreeRoot);
    selectNodesForView(*volume.octreeRoot, eye, threshold);
    volume.updateNodeMeshes(*volume.octreeRoot);
    applyWanted(*volume.octreeRoot);
}

/// Shows the nodes of one height, by looking from so far off that all of them are equally distant.
template <typename T>
void updateAtLevel(Volume<T>& volume, int level) {
    constexpr float distance = 1e6;
    update(volume, {0, distance, 0}, 2.4F * static_cast<float>(volume.baseNodeSize << level) / distance);
}

/// Every node at or below `node`, in the order of the walks.
inline std::vector<VolumeOctreeNode*> allNodes(VolumeOctreeNode& node) {
    std::vector<VolumeOctreeNode*> nodes{&node};
    node.forEachChild([&](VolumeOctreeNode& child) {
        const std::vector<VolumeOctreeNode*> below = allNodes(child);
        nodes.insert(nodes.end(), below.begin(), below.end());
    });
    return nodes;
}

} // namespace orvalis
