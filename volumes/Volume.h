#pragma once

#include "OctreeLayout.h"
#include "OrvalisCore/SimpleVolume.h"
#include "VolumeOctreeNode.h"

#include <memory>

namespace orvalis {

/// A store of voxels and the octree that shows it. The octree is built whole at construction and keeps its shape.
/// Whoever writes to `store` marks the change on `octreeRoot` with a new stamp, and the next update rebuilds from that.
template <typename T>
class Volume {
public:
    std::unique_ptr<SimpleVolume<T>> store;
    std::unique_ptr<VolumeOctreeNode> octreeRoot;
    uint32_t baseNodeSize;   ///< The side of a leaf.
    Timestamp timestamp = 0; ///< The last stamp that was taken. Take a new one with `++timestamp`.

    /// An empty volume over an inclusive region. `leafSide` must be a power of two, no larger than the octree's root.
    /// A volume that can't be built is reported through `throwHandler`; if that returns, it holds and shows nothing.
    Volume(int32_t lowerX, int32_t lowerY, int32_t lowerZ, int32_t upperX, int32_t upperY, int32_t upperZ,
           uint32_t leafSide);
    virtual ~Volume() = default;

    /// Rebuilds and stamps each node at or below `node` that is both wanted and stale.
    void updateNodeMeshes(VolumeOctreeNode& node);

protected:
    /// Gives the node the mesh of its voxels at its level of detail, or no mesh if that has no triangles.
    virtual void buildNodeMesh(VolumeOctreeNode& node) = 0;

    template <typename Mesh>
    static std::unique_ptr<Mesh> keepIfVisible(Mesh mesh) {
        return mesh.indices.empty() ? nullptr : std::make_unique<Mesh>(std::move(mesh));
    }

private:
    void buildOctree(VolumeOctreeNode& node, const Region& covered, Subdivision mode);
};

extern template class Volume<Colour>;
extern template class Volume<TerrainVoxel>;

} // namespace orvalis
