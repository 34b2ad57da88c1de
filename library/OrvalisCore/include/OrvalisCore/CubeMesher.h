#pragma once

#include "OrvalisCore/GridArray.h"
#include "OrvalisCore/QuadMerger.h"
#include "OrvalisCore/SliceWindow.h"
#include "OrvalisCore/SparseScan.h"
#include "OrvalisCore/VoxelCursor.h"
#include "OrvalisCore/VoxelMesh.h"

#include <array>
#include <utility>
#include <vector>

namespace orvalis {

/// Meshes a box of `Colour` voxels as cubes: a face wherever a solid voxel meets an empty one, with neighbouring faces
/// of one colour merged. A voxel is the unit cube centred on its position.
///
/// Each voxel of the region answers for the faces between it and its three *lower* neighbours, so the faces on the
/// region's upper planes belong to the regions above it. A mesher serves one extraction.
template <typename Store>
class CubeMesher {
public:
    CubeMesher(const Store& store, const Region& region, CubeMesh& mesh, Colour borderValue = {})
        : cursor_(store, OutsideMode::Border, borderValue), region_(region),
          scanned_(region.intersection(store.validRegion().grown(1))), mesh_(&mesh) {}

    /// Replaces the contents of the mesh.
    void execute() {
        mesh_->clear();
        if (!scanned_.isEmpty()) {
            findFaces();
            emitQuads();
        }
        mesh_->finish(region_);
    }

private:
    /// Eight voxels meet at a corner, so no more colours than that can.
    static constexpr int32_t slotsPerCorner = 8;

    /// A mesh has hundreds of lists; growing each from nothing would take longer than filling it.
    static constexpr size_t usualQuadsInList = 64;

    /// The corners of a voxel's lower face on each axis, as offsets from its lowest corner. In this order the face
    /// looks along the negative axis.
    static constexpr Vector3i faceCorners[3][4] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}},
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},
        {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
    };

    struct VertexSlot {
        int32_t index = -1;
        Colour colour;
    };

    /// The vertices on one plane of cube corners.
    struct CornerPlane {
        GridArray<3, VertexSlot> slots; ///< By slot, y and x, which keeps the busy first slots together.
        int32_t firstVertex = 0;        ///< A slot with a lower index is free, so reusing a plane needs no clearing.
    };

    /// Sets bit n of `faces[i]` where voxel i of the slice `here` has a face on axis n.
    static void markFaces(const uint8_t* below, const uint8_t* here, size_t pitch, size_t area, uint8_t* faces) {
        for (size_t i = pitch; i < area; ++i)
            faces[i] = (here[i] ^ here[i - 1]) | (here[i] ^ here[i - pitch]) << 1 | (here[i] ^ below[i]) << 2;
    }

    void findFaces() {
        const auto isSolid = [](Colour colour) -> uint8_t { return colour.isSolid(); };
        SliceWindow<2, uint8_t> solid({scanned_.lower - Vector3i::all(1), scanned_.upper});
        GridArray<2, uint8_t> faces;
        solid.shape(faces);

        solid.advance(cursor_, isSolid);
        for (int32_t z = scanned_.lower.z; z <= scanned_.upper.z; ++z) {
            solid.advance(cursor_, isSolid);
            markFaces(solid[0], solid[1], solid.pitch(), solid.area(), faces.data());
            forEachNonZero(faces.data(), solid.pitch(), solid.area(), [&](size_t i) {
                const Vector3i voxel = solid.positionOf(i, z);
                if (voxel.x >= scanned_.lower.x)
                    addFaces(voxel, faces[i]);
            });
            std::swap(previousSliceVertices_, currentSliceVertices_);
            currentSliceVertices_.firstVertex = static_cast<int32_t>(mesh_->vertices.size());
        }
    }

    /// Waits for the first face, since most nodes have none.
    void allocateWorkspace() {
        const Vector3i size = scanned_.size();
        for (CornerPlane* plane : {&previousSliceVertices_, &currentSliceVertices_})
            plane->slots.resize({slotsPerCorner, size.y + 1, size.x + 1});
        for (int direction = 0; direction < 6; ++direction)
            quads_[direction].resize(size[direction % 3]);
    }

    void addFaces(Vector3i voxel, unsigned axes) {
        if (mesh_->vertices.empty())
            allocateWorkspace();
        cursor_.setPosition(voxel);
        if (axes & 1)
            addFace<0>();
        if (axes & 2)
            addFace<1>();
        if (axes & 4)
            addFace<2>();
    }

    /// Adds the face between the voxel at the cursor and its lower neighbour on `Axis`.
    template <int Axis>
    void addFace() {
        const Vector3i voxel = cursor_.position();
        const Colour own = cursor_.getVoxel();
        const bool facesPositive = !own.isSolid();
        const Colour colour = facesPositive ? cursor_.peek(Vector3i::along(Axis, -1)) : own;

        Quad quad{};
        for (int i = 0; i < 4; ++i) {
            const Vector3i offset = faceCorners[Axis][i];
            CornerPlane& plane = offset.z == 0 ? previousSliceVertices_ : currentSliceVertices_;
            quad.vertices[i] = static_cast<uint32_t>(addVertex(plane, voxel + offset, colour));
        }
        if (facesPositive)
            std::swap(quad.vertices[1], quad.vertices[3]);
        std::vector<Quad>& list = quads_[facesPositive ? Axis : Axis + 3][voxel[Axis] - scanned_.lower[Axis]];
        if (list.empty())
            list.reserve(usualQuadsInList);
        list.push_back(quad);
    }

    /// The index of the vertex with `colour` at the lowest corner of `voxel`, which is made on first use.
    int32_t addVertex(CornerPlane& plane, Vector3i voxel, Colour colour) {
        const Vector3i cell = voxel - scanned_.lower;
        VertexSlot* slot = &plane.slots(0, cell.y, cell.x);
        for (; slot->index >= plane.firstVertex; slot += plane.slots.stride(0))
            if (slot->colour == colour)
                return slot->index;
        *slot = {static_cast<int32_t>(mesh_->vertices.size()), colour};
        mesh_->vertices.push_back({toFloats(voxel - region_.lower) - Vector3f::all(0.5F), colour});
        return slot->index;
    }

    void emitQuads() {
        QuadMerger merger(mesh_->vertices.size());
        for (std::vector<std::vector<Quad>>& direction : quads_) {
            for (std::vector<Quad>& list : direction) {
                while (merger.mergeQuadList(list)) {
                }
                for (const auto& [q] : list)
                    mesh_->indices.insert(mesh_->indices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
            }
        }
    }

    VoxelCursor<Store> cursor_;
    Region region_;
    Region scanned_; ///< The part of the region that is near enough to the store to have faces.
    CubeMesh* mesh_;
    CornerPlane previousSliceVertices_;                   ///< Half a voxel below the slice being scanned.
    CornerPlane currentSliceVertices_;                    ///< Half a voxel above it.
    std::array<std::vector<std::vector<Quad>>, 6> quads_; ///< By direction (+x, +y, +z, -x, -y, -z), then by plane.
};

} // namespace orvalis
