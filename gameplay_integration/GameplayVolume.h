#pragma once

#include "ColouredCubesVolume.h"
#include "SmoothTerrainVolume.h"
#include "scene/Node.h"

#include <memory>
#include <vector>

namespace orvalis {

/// The user pointer of each engine node of a volume.
struct NodeSyncRecord {
    Timestamp lastSync = 0;                 ///< When the node last caught up with its octree node's mesh.
    VolumeOctreeNode* octreeNode = nullptr; ///< Set by each synchronisation.
};

/// A volume, and a tree of engine nodes that mirrors its octree. Each node stands at its octree node's lower corner,
/// and has an id such as "LOD = 1, Region = (0,0,32) to (31,31,63)".
template <typename T>
class GameplayVolume : public gameplay::Ref {
public:
    std::unique_ptr<T> volume;
    gameplay::RefPtr<gameplay::Node> rootNode;

    /// Chooses the nodes to show (see `selectNodesForView`), gives those that changed new models, and sets every node's
    /// tag "RenderThisNode" to "t" or "f". Drawing is left to the scripts.
    void performUpdate(const gameplay::Vector3& viewPosition, float lodThreshold);

protected:
    GameplayVolume(int32_t lowerX, int32_t lowerY, int32_t lowerZ, int32_t upperX, int32_t upperY, int32_t upperZ,
                   uint32_t baseNodeSize);

private:
    void createNodeTree(VolumeOctreeNode& octreeNode, gameplay::Node& node);
    void syncNode(VolumeOctreeNode& octreeNode, gameplay::Node& node);

    /// A reference for each `sceneNode`. A parent's is not enough, since a script can take a child from its parent.
    std::vector<gameplay::RefPtr<gameplay::Node>> sceneNodes_;
};

extern template class GameplayVolume<ColouredCubesVolume>;
extern template class GameplayVolume<SmoothTerrainVolume>;

} // namespace orvalis
