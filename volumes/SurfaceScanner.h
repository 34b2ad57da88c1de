#pragma once

#include "OrvalisCore/Colour.h"
#include "OrvalisCore/SliceWindow.h"
#include "OrvalisCore/SparseScan.h"
#include "OrvalisCore/VoxelCursor.h"

namespace orvalis {

/// Finds the solid voxels that have an empty neighbour across a face, in a box of a `Colour` store, a slice at a time.
template <typename Store>
class SurfaceScanner {
public:
    /// `box` must not be empty.
    SurfaceScanner(const Store& store, const Region& box)
        : cursor_(store), box_(box), z_(box.lower.z), solid_(box.grown(1)) {
        solid_.shape(openFaces_);
        readSlice();
        readSlice();
    }

    /// Calls `visit(position, openFaces)` for each such voxel in the next slice, starting with the box's lowest.
    template <typename Visit>
    void scanNextSlice(Visit visit) {
        readSlice();
        const size_t pitch = solid_.pitch();
        countOpenFaces(solid_[0], solid_[1], solid_[2], pitch, solid_.area(), openFaces_.data());
        forEachNonZero(openFaces_.data(), pitch, solid_.area() - pitch, [&](size_t i) {
            const Vector3i position = solid_.positionOf(i, z_);
            if (box_.contains(position))
                visit(position, openFaces_[i]);
        });
        ++z_;
    }

private:
    static void countOpenFaces(const uint8_t* below, const uint8_t* here, const uint8_t* above, size_t pitch,
                               size_t area, uint8_t* open) {
        for (size_t i = pitch; i < area - pitch; ++i) {
            const uint8_t covered = here[i - 1] + here[i + 1] + here[i - pitch] + here[i + pitch] + below[i] + above[i];
            open[i] = here[i] ? 6 - covered : 0;
        }
    }

    void readSlice() {
        solid_.advance(cursor_, [](Colour colour) -> uint8_t { return colour.isSolid(); });
    }

    VoxelCursor<Store> cursor_;
    Region box_;
    int32_t z_;
    SliceWindow<3, uint8_t> solid_;
    GridArray<2, uint8_t> openFaces_;
};

} // namespace orvalis
