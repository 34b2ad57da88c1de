/*
 * Builds a volume's store and octree from one plan, and later remeshes the octree's nodes. A
 * refused plan still gives an empty store and a childless root, so neither pointer is left null.
 * Updates hand each wanted, stale node to the subclass's buildNodeMesh.
 */
#include "Volume.h"

#include <limits>
#include <type_traits>

namespace orvalis {

template <typename T>
Volume<T>::Volume(int32_t lowerX, int32_t lowerY, int32_t lowerZ, int32_t upperX, int32_t upperY, int32_t upperZ,
                  uint32_t leafSide)
    : baseNodeSize(leafSide) {
    constexpr Subdivision mode = std::is_same_v<T, Colour> ? Subdivision::Voxels : Subdivision::Cells;
    const Region region{{lowerX, lowerY, lowerZ}, {upperX, upperY, upperZ}};
    const std::optional<OctreeLayout> layout = planOctree(region, baseNodeSize, mode, sizeof(T));

    store = std::make_unique<SimpleVolume<T>>(layout ? region : Region::none());
    octreeRoot = std::make_unique<VolumeOctreeNode>(layout ? layout->root : Region{}, nullptr);
    if (layout) {
        // Set before the descent, because each child takes its height from its parent and height 0
        // ends the recursion.
        octreeRoot->height = layout->rootHeight;
        buildOctree(*octreeRoot, layout->covered, mode);
    } else {
        octreeRoot->height = std::numeric_limits<uint8_t>::max(); // Too high to be shown, and without children.
    }
}

template <typename T>
void Volume<T>::buildOctree(VolumeOctreeNode& node, const Region& covered, Subdivision mode) {
    if (node.height == 0)
        return;
    const auto childSide = static_cast<int32_t>(baseNodeSize << (node.height - 1));
    // Corners are inclusive: children of side 32 span 0 to 32 and 32 to 64 along an axis for
    // cells, but 0 to 31 and 32 to 63 for voxels.
    const Vector3i childSpan = Vector3i::all(mode == Subdivision::Cells ? childSide : childSide - 1);
    for (const int index : VolumeOctreeNode::childOrder) {
        const Vector3i lower = node.region.lower + Vector3i{index >> 2, index >> 1 & 1, index & 1} * childSide;
        const Region region{lower, lower + childSpan};
        if (region.meets(covered)) {
            node.children[index] = std::make_unique<VolumeOctreeNode>(region, &node);
            buildOctree(*node.children[index], covered, mode);
        }
    }
}

template <typename T>
void Volume<T>::updateNodeMeshes(VolumeOctreeNode& node) {
    if (node.wanted && node.isStale()) {
        buildNodeMesh(node);
        // Stamped even if no mesh came out, or an empty node would be rebuilt at every update.
        node.meshLastUpdated = ++timestamp;
    }
    node.forEachChild([this](VolumeOctreeNode& child) { updateNodeMeshes(child); });
}

template class Volume<Colour>;
template class Volume<TerrainVoxel>;

} // namespace orvalis
