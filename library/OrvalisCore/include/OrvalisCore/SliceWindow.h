#pragma once

#include "OrvalisCore/GridArray.h"
#include "OrvalisCore/Region.h"

#include <algorithm>
#include <array>

namespace orvalis {

/// A window of `Depth` consecutive z slices that slides through a box, holding one `T` for each voxel.
///
/// A slice is one flat array, so the neighbours of index i are i ± 1 and i ± pitch(), with no block or border to
/// test for. A single loop can cover the whole slice and vectorises. It also passes over the margin columns, where
/// "neighbours" wrap around to the next row; callers discard what it finds there.
template <size_t Depth, typename T>
class SliceWindow {
public:
    /// `box` must include whatever margin the caller reads. Nothing is read until `advance`.
    explicit SliceWindow(const Region& box) : box_(box), nextZ_(box.lower.z) {
        for (GridArray<2, T>& slice : slices_)
            shape(slice);
    }

    /// Drops the oldest slice and reads the box's next one as `convert(voxel)`.
    template <typename Cursor, typename Convert>
    void advance(const Cursor& cursor, Convert convert) {
        std::rotate(slices_.begin(), slices_.begin() + 1, slices_.end());
        cursor.readBox(box_.slice(nextZ_++), slices_.back().data(), convert);
    }

    /// Slice 0 is the oldest, with the lowest z.
    const T* operator[](size_t slice) const { return slices_[slice].data(); }

    /// The distance from one row to the next.
    size_t pitch() const { return slices_[0].stride(0); }
    /// The number of elements in a slice.
    size_t area() const { return slices_[0].size(); }

    /// The voxel that element `index` stands for in the plane `z`.
    Vector3i positionOf(size_t index, int32_t z) const {
        return {box_.lower.x + static_cast<int32_t>(index % pitch()),
                box_.lower.y + static_cast<int32_t>(index / pitch()), z};
    }

    /// Gives `grid` the shape of a slice, so that one index serves both.
    template <typename Element>
    void shape(GridArray<2, Element>& grid) const {
        grid.resize({box_.size().y, box_.size().x});
    }

private:
    Region box_;
    int32_t nextZ_;
    std::array<GridArray<2, T>, Depth> slices_;
};

} // namespace orvalis
