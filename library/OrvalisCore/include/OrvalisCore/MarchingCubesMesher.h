#pragma once

#include "OrvalisCore/GridArray.h"
#include "OrvalisCore/Interpolation.h"
#include "OrvalisCore/MarchingCubesTables.h"
#include "OrvalisCore/SliceWindow.h"
#include "OrvalisCore/SparseScan.h"
#include "OrvalisCore/VoxelCursor.h"
#include "OrvalisCore/VoxelMesh.h"

#include <array>
#include <utility>
#include <vector>

namespace orvalis {

/// Meshes a box of `TerrainVoxel`s by marching cubes. Voxels whose density is below the threshold are empty.
///
/// Every cut edge that starts at a voxel of the region gets a vertex, in the order z, y, x, axis; every cell that lies
/// wholly in the region gets its triangles. The vertices on edges that leave the region are therefore unused.
/// A mesher serves one extraction.
template <typename Store>
class MarchingCubesMesher {
public:
    MarchingCubesMesher(const Store& store, const Region& region, SmoothMesh& mesh, uint8_t threshold,
                        TerrainVoxel borderValue = {})
        : cursor_(store, OutsideMode::Border, borderValue), mesh_(&mesh), region_(region),
          scanned_(region.intersection(store.validRegion().grown(1))), threshold_(threshold),
          densities_(withGradientMargin(scanned_)) {}

    /// Replaces the contents of the mesh.
    void execute() {
        mesh_->clear();
        if (!scanned_.isEmpty())
            marchThroughSlices();
        mesh_->finish(region_);
    }

private:
    /// A cell that the surface passes through.
    struct SurfaceCell {
        size_t index; ///< In the slice's grids.
        Vector3i corner;
    };

    /// What is known about one layer of cells. The grids have the shape of the density slices.
    struct Slice {
        GridArray<2, uint8_t> cases;
        std::array<GridArray<2, int32_t>, 3> edgeVertices; ///< By axis: the vertex on the edge from the cell's corner.
        std::vector<SurfaceCell> surfaceCells;
    };

    /// An edge ends one voxel above its start, and the gradients at both ends look one voxel further.
    static Region withGradientMargin(const Region& region) {
        return region.isEmpty() ? Region::none() : Region{region.grown(1).lower, region.grown(2).upper};
    }

    void marchThroughSlices() {
        Slice previous;
        Slice current;
        for (Slice* slice : {&previous, &current}) {
            densities_.shape(slice->cases);
            for (GridArray<2, int32_t>& grid : slice->edgeVertices)
                densities_.shape(grid);
        }
        densities_.shape(isCut_);

        const auto readSlice = [&] { densities_.advance(cursor_, [](TerrainVoxel voxel) { return density(voxel); }); };
        for (int i = 0; i < 3; ++i)
            readSlice();
        for (z_ = scanned_.lower.z; z_ <= scanned_.upper.z; ++z_) {
            readSlice();
            if (z_ == scanned_.lower.z)
                computeFirstSliceCases(current);
            else
                computeSliceCases(previous, current);
            generateSliceVertices(current);
            generateSliceTriangles(previous, current);
            std::swap(previous, current);
        }
    }

    /// The case of a cell, from the case of the cell under it and the densities of its four upper corners.
    static uint8_t computeCellCase(uint8_t caseUnder, const uint8_t* corner, size_t pitch, uint8_t threshold) {
        const auto bit = [&](size_t offset, uint8_t value) -> uint8_t {
            return corner[offset] < threshold ? value : 0;
        };
        return caseUnder >> 4 | bit(0, 0x10) | bit(1, 0x20) | bit(pitch, 0x40) | bit(pitch + 1, 0x80);
    }

    /// The first slice has none under it, so the half of those cases that it needs is worked out here.
    void computeFirstSliceCases(Slice& current) {
        Slice under;
        densities_.shape(under.cases);
        for (size_t i = firstCell(); i < endOfCells(); ++i)
            under.cases[i] = computeCellCase(0, densities_[here] + i, densities_.pitch(), threshold_);
        computeSliceCases(under, current);
    }

    /// Finds the case of each cell in the slice, and lists the cells that have a surface.
    void computeSliceCases(const Slice& previous, Slice& current) {
        // In locals, since a store through a byte pointer could change any member and the loop would not vectorise.
        const uint8_t* const casesUnder = previous.cases.data();
        const uint8_t* const upperCorners = densities_[here + 1];
        uint8_t* const cases = current.cases.data();
        uint8_t* const isCut = isCut_.data();
        const size_t pitch = densities_.pitch();
        const size_t begin = firstCell();
        const size_t end = endOfCells();
        const uint8_t threshold = threshold_;

        for (size_t i = begin; i < end; ++i)
            cases[i] = computeCellCase(casesUnder[i], upperCorners + i, pitch, threshold);
        for (size_t i = begin; i < end; ++i)
            isCut[i] = cases[i] != 0x00 && cases[i] != 0xFF;

        current.surfaceCells.clear();
        forEachNonZero(isCut, begin, end, [&](size_t i) {
            const Vector3i corner = densities_.positionOf(i, z_);
            if (corner.x >= scanned_.lower.x && corner.x <= scanned_.upper.x)
                current.surfaceCells.push_back({i, corner});
        });
    }

    void generateSliceVertices(Slice& current) {
        for (const SurfaceCell& cell : current.surfaceCells) {
            const int32_t cutEdges = edgeTable[current.cases[cell.index]];
            // Edges 0, 3 and 8 are the ones that start at the cell's own corner.
            if (cutEdges & 1 << 0)
                addVertex<0>(current, cell);
            if (cutEdges & 1 << 3)
                addVertex<1>(current, cell);
            if (cutEdges & 1 << 8)
                addVertex<2>(current, cell);
        }
    }

    /// Adds the vertex on the edge that runs from the cell's corner along `Axis`.
    template <int Axis>
    void addVertex(Slice& current, const SurfaceCell& cell) {
        constexpr Vector3i edge = Vector3i::along(Axis, 1);
        const size_t endIndex = cell.index + edge.x + edge.y * densities_.pitch();
        const int startDensity = densities_[here][cell.index];
        const int endDensity = densities_[here + edge.z][endIndex];
        const float t = static_cast<float>(threshold_ - startDensity) / static_cast<float>(endDensity - startDensity);

        Vector3f position = toFloats(cell.corner - region_.lower);
        position[Axis] += t;

        Vector3f normal = centralDifferenceGradient(here, cell.index) * (1 - t) +
                          centralDifferenceGradient(here + edge.z, endIndex) * t;
        if (normal.lengthSquared() > 0.000001F)
            normal = normal / normal.length();

        cursor_.setPosition(cell.corner);
        const TerrainVoxel material = interpolateLinear(cursor_.getVoxel(), cursor_.peek(edge), t);

        current.edgeVertices[Axis][cell.index] = static_cast<int32_t>(mesh_->vertices.size());
        mesh_->vertices.push_back({position, normal, material});
    }

    /// The slope of the density at element `i` of a density slice. It points out of the solid.
    Vector3f centralDifferenceGradient(size_t slice, size_t i) const {
        const uint8_t* const d = densities_[slice];
        const size_t pitch = densities_.pitch();
        return toFloats(
            {d[i - 1] - d[i + 1], d[i - pitch] - d[i + pitch], densities_[slice - 1][i] - densities_[slice + 1][i]});
    }

    /// Adds the triangles of the previous slice's cells, whose upper edges have only now been given vertices.
    void generateSliceTriangles(const Slice& previous, const Slice& current) {
        if (previous.surfaceCells.empty())
            return;
        std::array<const int32_t*, cellEdges.size()> vertexOnEdge{}; // By edge, then by cell index.
        for (size_t edge = 0; edge < cellEdges.size(); ++edge) {
            const auto [start, axis] = cellEdges[edge];
            const Slice& slice = start.z == 0 ? previous : current;
            vertexOnEdge[edge] = slice.edgeVertices[axis].data() + start.x + start.y * densities_.pitch();
        }
        for (const SurfaceCell& cell : previous.surfaceCells) {
            if (cell.corner.x == scanned_.upper.x || cell.corner.y == scanned_.upper.y)
                continue;
            for (const int32_t* edge = triTable[previous.cases[cell.index]].data(); *edge != -1; ++edge)
                mesh_->indices.push_back(static_cast<uint32_t>(vertexOnEdge[*edge][cell.index]));
        }
    }

    /// The range of grid indices that holds the region's cells, along with the margins between their rows.
    size_t firstCell() const { return densities_.pitch() + 1; }
    size_t endOfCells() const { return densities_.area() - 2 * densities_.pitch(); }

    /// Which slice of `densities_` lies at `z_`.
    static constexpr size_t here = 1;

    VoxelCursor<Store> cursor_;
    SmoothMesh* mesh_;
    Region region_;
    Region scanned_; ///< The part of the region that is near enough to the store to have a surface.
    uint8_t threshold_;
    int32_t z_ = 0;                     ///< The slice being worked on.
    SliceWindow<4, uint8_t> densities_; ///< From z - 1 to z + 2.
    GridArray<2, uint8_t> isCut_;
};

} // namespace orvalis
