/*
 * Builds a tree of engine nodes that mirrors a volume's octree, and brings it up to date on
 * request. The constructor creates the whole tree, so later updates only replace models and bodies
 * and set tags. `performUpdate` first settles the octree, then walks both trees together.
 * Timestamps from the volume's one counter show which nodes are behind.
 */
#include "GameplayVolume.h"

#include "MeshConversion.h"
#include "NodeSelection.h"
#include "VectorConversion.h"

#include <string>

namespace orvalis {

using gameplay::Model;
using gameplay::Node;
using gameplay::PhysicsCollisionObject;
using gameplay::RefPtr;

namespace {

/// Smooth terrain is solid at this one level of detail: two voxels to a cell.
constexpr uint8_t collisionHeight = 1;

// Handed to the engine node together with its record, because a `void*` can't be deleted without
// knowing its type.
void deleteNodeSyncRecord(void* record) {
    delete static_cast<NodeSyncRecord*>(record);
}

RefPtr<Node> createSceneNode(const char* id) {
    RefPtr<Node> node = Node::create(id);
    node->setUserPointer(new NodeSyncRecord, deleteNodeSyncRecord);
    return node;
}

std::string describe(const VolumeOctreeNode& node) {
    const auto corner = [](Vector3i p) {
        return '(' + std::to_string(p.x) + ',' + std::to_string(p.y) + ',' + std::to_string(p.z) + ')';
    };
    return "LOD = " + std::to_string(node.height) + ", Region = " + corner(node.region.lowerCorner()) + " to " +
           corner(node.region.upperCorner());
}

/// Gives the engine node the octree node's mesh as its model, or no model if the surface is gone.
void replaceModel(const VolumeOctreeNode& octreeNode, Node& node) {
    RefPtr<Model> model;
    if (octreeNode.cubicMesh) {
        model = buildCubicModel(*octreeNode.cubicMesh);
        model->setMaterial("res/Orvalis.material");
    } else if (octreeNode.smoothMesh) {
        model = buildSmoothModel(*octreeNode.smoothMesh);
        model->setMaterial("res/SmoothTerrain.material");
    }
    node.setModel(model.get());
}

/// The same for its collision body, which has no mass and so never moves.
void replaceBody(const VolumeOctreeNode& octreeNode, Node& node) {
    if (octreeNode.smoothMesh)
        node.setCollisionObject(PhysicsCollisionObject::RIGID_BODY, buildCollisionArrays(*octreeNode.smoothMesh),
                                {.mass = 0});
    else
        node.setCollisionObject(PhysicsCollisionObject::NONE);
}

} // namespace

template <typename T>
GameplayVolume<T>::GameplayVolume(int32_t lowerX, int32_t lowerY, int32_t lowerZ, int32_t upperX, int32_t upperY,
                                  int32_t upperZ, uint32_t baseNodeSize)
    : volume(std::make_unique<T>(lowerX, lowerY, lowerZ, upperX, upperY, upperZ, baseNodeSize)),
      rootNode(createSceneNode("RootGameplayNode")) {
    createNodeTree(*volume->octreeRoot, *rootNode);
}

template <typename T>
void GameplayVolume<T>::createNodeTree(VolumeOctreeNode& octreeNode, Node& node) {
    // This is a plain pointer; the reference stored next keeps the node alive for as long as the
    // volume.
    octreeNode.sceneNode = &node;
    sceneNodes_.emplace_back(&node);
    node.setId(describe(octreeNode));
    // Translations are relative to the parent: a corner at x = 96 under a parent's at 64 gives 32.
    // The root has no parent, so it stands at its own corner.
    const Vector3i origin = octreeNode.parent ? octreeNode.parent->region.lowerCorner() : Vector3i{};
    const Vector3f translation = toFloats(octreeNode.region.lowerCorner() - origin);
    node.setTranslation(translation.x, translation.y, translation.z);

    octreeNode.forEachChild([&](VolumeOctreeNode& child) {
        const RefPtr<Node> childNode = createSceneNode(nullptr);
        node.addChild(childNode.get());
        createNodeTree(child, *childNode);
    });
}

template <typename T>
void GameplayVolume<T>::performUpdate(const gameplay::Vector3& viewPosition, float lodThreshold) {
    VolumeOctreeNode& root = *volume->octreeRoot;
    resetWanted(root);
    selectNodesForView(root, fromEngine(viewPosition), lodThreshold);
    volume->updateNodeMeshes(root);
    applyWanted(root);
    // Comes last because it copies the outcome of the steps above, meshes and `renderThisNode`
    // alike, to the scene.
    syncNode(root, *rootNode);
}

template <typename T>
void GameplayVolume<T>::syncNode(VolumeOctreeNode& octreeNode, Node& node) {
    auto& record = *static_cast<NodeSyncRecord*>(node.getUserPointer());
    record.octreeNode = &octreeNode;
    // With a mesh from time 7 and a record from time 5, the model is replaced and the record gets
    // a later time, such as 8. The next pass finds 8 < 7 false and leaves the model alone.
    if (record.lastSync < octreeNode.meshLastUpdated) {
        replaceModel(octreeNode, node);
        if (std::is_same_v<T, SmoothTerrainVolume> && octreeNode.height == collisionHeight)
            replaceBody(octreeNode, node);
        record.lastSync = ++volume->timestamp;
    }
    // Set on every pass, since a node can be shown or hidden without any change to its mesh.
    node.setTag("RenderThisNode", octreeNode.renderThisNode ? "t" : "f");
    octreeNode.forEachChild([this](VolumeOctreeNode& child) { syncNode(child, *child.sceneNode); });
}

// The member definitions are in this source file and the header declares these two instances
// `extern`, so a volume of another type needs its own line here to link.
template class GameplayVolume<ColouredCubesVolume>;
template class GameplayVolume<SmoothTerrainVolume>;

} // namespace orvalis
