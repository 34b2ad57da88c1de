#pragma once

#include "OrvalisCore/SimpleVolumeBlock.h"
#include "OrvalisCore/VoxelStore.h"

#include <vector>

namespace orvalis {

/// The block store: a region's voxels in cubes of 32 a side, which start at multiples of 32 on every axis.
/// All blocks are allocated and zeroed at construction and never move.
template <typename T>
class SimpleVolume : public VoxelStore<SimpleVolume<T>, T> {
public:
    static constexpr int blockSidePower = 5;
    static constexpr int32_t blockSide = 1 << blockSidePower;

    /// The coordinates of the blocks that a store over `region` has.
    static constexpr Region blocksOf(const Region& region) { return {blockOf(region.lower), blockOf(region.upper)}; }

    explicit SimpleVolume(const Region& region)
        : VoxelStore<SimpleVolume, T>(region), blockRegion_(blocksOf(region)), blocks_(blockRegion_.voxelCount()) {
        for (SimpleVolumeBlock<T>& block : blocks_)
            block.allocate(blockSide);
    }

    Region patchAt(Vector3i p) const {
        const Vector3i corner = blockOf(p) * blockSide;
        return this->validRegion().intersection({corner, corner + Vector3i::all(blockSide - 1)});
    }

    static constexpr ptrdiff_t stride(Vector3i offset) {
        return (ptrdiff_t{offset.z} * blockSide + offset.y) * blockSide + offset.x;
    }

    T* addressOf(Vector3i p) const {
        constexpr int32_t mask = blockSide - 1;
        return blocks_[blockRegion_.indexOf(blockOf(p))].data() + stride({p.x & mask, p.y & mask, p.z & mask});
    }

private:
    static constexpr Vector3i blockOf(Vector3i p) {
        return {p.x >> blockSidePower, p.y >> blockSidePower, p.z >> blockSidePower};
    }

    Region blockRegion_;
    std::vector<SimpleVolumeBlock<T>> blocks_;
};

} // namespace orvalis
