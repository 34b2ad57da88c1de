#pragma once

#include "OrvalisCore/VoxelStore.h"

#include <memory>

namespace orvalis {

/// The dense store: a region's voxels in one zeroed array, x fastest, then y, then z. It is working space, for the
/// coarse levels of detail and the smoothing brush.
template <typename T>
class DenseVolume : public VoxelStore<DenseVolume<T>, T> {
public:
    explicit DenseVolume(const Region& region)
        : VoxelStore<DenseVolume, T>(region), data_(std::make_unique<T[]>(region.voxelCount())) {}

    Region patchAt(Vector3i /*p*/) const { return this->validRegion(); }

    ptrdiff_t stride(Vector3i offset) const { return this->validRegion().indexOf(this->validRegion().lower + offset); }

    T* addressOf(Vector3i p) const { return data_.get() + this->validRegion().indexOf(p); }

private:
    std::unique_ptr<T[]> data_;
};

} // namespace orvalis
