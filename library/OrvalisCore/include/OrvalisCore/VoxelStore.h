#pragma once

#include "OrvalisCore/Region.h"

#include <cstddef>
#include <span>

namespace orvalis {

/// What the block store and the dense store have in common: a valid region, and the zero voxel all around it.
///
/// `Derived` says where its voxels lie. They are kept in *patches*, boxes within which a neighbour is a fixed
/// distance away in memory:
///
///     Region patchAt(Vector3i p) const;        // the patch that holds p, cut to the valid region
///     ptrdiff_t stride(Vector3i offset) const; // the distance to a neighbour in the same patch
///     T* addressOf(Vector3i p) const;          // p must be in the valid region
template <typename Derived, typename T>
class VoxelStore {
public:
    using VoxelType = T;

    const Region& validRegion() const { return validRegion_; }

    /// The voxel at (x, y, z), or the zero voxel outside the valid region.
    T getVoxelAt(int32_t x, int32_t y, int32_t z) const { return getVoxelAt({x, y, z}); }
    T getVoxelAt(Vector3i p) const { return validRegion_.contains(p) ? getVoxelUnchecked(p) : T{}; }

    /// The voxel at a position that is known to be in the valid region.
    T getVoxelUnchecked(Vector3i p) const { return *self().addressOf(p); }

    /// A write outside the valid region is ignored.
    void setVoxelAt(int32_t x, int32_t y, int32_t z, T value) { setVoxelAt({x, y, z}, value); }
    void setVoxelAt(Vector3i p, T value) {
        if (validRegion_.contains(p))
            *self().addressOf(p) = value;
    }

    /// Calls `visit(start, voxels)` with runs along +x that together make up the part of `box` that the store holds.
    /// This is the way to touch many voxels: a loop over a run has no addressing in it, and vectorises.
    template <typename Visit>
    void forEachRun(const Region& box, Visit visit) const {
        visitRuns<const T>(box, visit);
    }

    /// As `forEachRun`, with voxels that may be written.
    template <typename Visit>
    void editEachRun(const Region& box, Visit visit) {
        visitRuns<T>(box, visit);
    }

protected:
    explicit VoxelStore(const Region& region) : validRegion_(region) {}

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }

    template <typename Element, typename Visit>
    void visitRuns(const Region& box, Visit visit) const {
        const Region inside = box.intersection(validRegion_);
        if (inside.isEmpty())
            return;
        Region patch;
        for (int32_t z = inside.lower.z; z <= inside.upper.z; ++z) {
            for (int32_t y = inside.lower.y; y <= inside.upper.y; y = patch.upper.y + 1) {
                for (int32_t x = inside.lower.x; x <= inside.upper.x; x = patch.upper.x + 1) {
                    patch = self().patchAt({x, y, z});
                    visitRows<Element>(patch.intersection(inside.slice(z)), z < patch.upper.z, visit);
                }
            }
        }
    }

    /// Visits a rectangle that lies in one slice of one patch.
    template <typename Element, typename Visit>
    void visitRows(const Region rectangle, bool hasSliceAbove, Visit visit) const {
        Element* const first = self().addressOf(rectangle.lower);
        const Vector3i size = rectangle.size();
        const ptrdiff_t rowStride = self().stride({0, 1, 0});
        const ptrdiff_t ahead = hasSliceAbove ? self().stride({0, 0, 1}) : 0;
        for (int32_t row = 0; row < size.y; ++row) {
            Element* const run = first + row * rowStride;
            // Callers sweep upward, and the processor can't foresee a sweep that hops from block to block.
            prefetch(run + ahead);
            prefetch(run + ahead + size.x / 2);
            visit(rectangle.lower + Vector3i{0, row, 0}, std::span<Element>(run, static_cast<size_t>(size.x)));
        }
    }

    static void prefetch([[maybe_unused]] const T* voxel) {
#ifdef __GNUC__
        __builtin_prefetch(voxel);
#endif
    }

    Region validRegion_;
};

} // namespace orvalis
