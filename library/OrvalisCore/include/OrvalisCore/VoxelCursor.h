#pragma once

#include "OrvalisCore/Region.h"

#include <algorithm>
#include <span>

namespace orvalis {

/// What a read outside a store's valid region gives.
enum class OutsideMode : int32_t {
    Clamp = 0,  ///< The nearest voxel of the valid region.
    Border = 1, ///< The reader's border value.
};

template <typename Store, typename T = typename Store::VoxelType>
T readVoxelWithMode(const Store& store, Vector3i p, OutsideMode mode, T borderValue) {
    const Region& valid = store.validRegion();
    if (valid.contains(p))
        return store.getVoxelUnchecked(p);
    if (mode == OutsideMode::Border)
        return borderValue;
    for (int axis = 0; axis < 3; ++axis)
        p[axis] = std::min(std::max(p[axis], valid.lower[axis]), valid.upper[axis]);
    return store.getVoxelAt(p);
}

/// Reads either kind of store at and around a moving position. While it stays within one patch of the store (see
/// `VoxelStore`) a move is a pointer addition and a read is one load. The store must outlive it.
template <typename Store>
class VoxelCursor {
public:
    using T = typename Store::VoxelType;

    /// Starts at (0, 0, 0).
    explicit VoxelCursor(const Store& store, OutsideMode outsideMode = OutsideMode::Border, T borderValue = {})
        : store_(&store), outsideMode_(outsideMode), borderValue_(borderValue) {}

    Vector3i position() const { return position_; }

    void setPosition(Vector3i p) {
        if (patch_.contains(p)) {
            voxel_ += store_->stride(p - position_);
        } else if (store_->validRegion().contains(p)) {
            patch_ = store_->patchAt(p);
            voxel_ = store_->addressOf(p);
        } else {
            patch_ = Region::none();
            voxel_ = nullptr;
        }
        position_ = p;
    }

    /// Moves one voxel along axis 0 (x), 1 (y) or 2 (z); `direction` is +1 or -1.
    void step(int axis, int32_t direction) { setPosition(position_ + Vector3i::along(axis, direction)); }

    T getVoxel() const { return voxel_ ? *voxel_ : readVoxelWithMode(*store_, position_, outsideMode_, borderValue_); }

    /// The voxel at an offset from the position.
    T peek(Vector3i offset) const {
        const Vector3i p = position_ + offset;
        return patch_.contains(p) ? voxel_[store_->stride(offset)]
                                  : readVoxelWithMode(*store_, p, outsideMode_, borderValue_);
    }

    /// Writes `convert(voxel)` to `out` for each voxel of `box`, in the order of `Region::indexOf`.
    template <typename Out, typename Convert>
    void readBox(const Region& box, Out* out, Convert convert) const {
        if (box.intersection(store_->validRegion()) != box)
            readOutside(box, out, convert);
        store_->forEachRun(box, [box, out, convert](Vector3i start, std::span<const T> run) {
            std::transform(run.begin(), run.end(), out + box.indexOf(start), convert);
        });
    }

private:
    /// Gives at least the voxels of `box` that lie outside the store their values.
    template <typename Out, typename Convert>
    void readOutside(const Region& box, Out* out, Convert convert) const {
        if (outsideMode_ == OutsideMode::Border)
            std::fill_n(out, box.voxelCount(), convert(borderValue_));
        else
            forEachPosition(box, [&](Vector3i p) { *out++ = convert(peek(p - position_)); });
    }

    const Store* store_;
    Vector3i position_;
    OutsideMode outsideMode_;
    T borderValue_;
    Region patch_ = Region::none(); ///< The patch that holds the position; empty outside the valid region.
    const T* voxel_ = nullptr;      ///< The voxel at the position; null while the patch is empty.
};

} // namespace orvalis
