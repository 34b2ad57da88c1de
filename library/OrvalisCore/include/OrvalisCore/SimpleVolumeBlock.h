#pragma once

#include "OrvalisCore/ErrorHandling.h"
#include "OrvalisCore/Utility.h"

#include <bit>
#include <cstdint>
#include <memory>

namespace orvalis {

/// One cube of a `SimpleVolume`'s voxels: x fastest, then y, then z. Empty until it is allocated.
template <typename T>
class SimpleVolumeBlock {
public:
    /// Allocates `sideLength` cubed zero voxels. The side length must be a power of two.
    void allocate(uint16_t sideLength) {
        constexpr int reportedLine = 114; // Fixed, so that the report reads the same in every version.
        if (!std::has_single_bit(sideLength))
            raiseInvalidArgument("Block side length must be a power of two.", __FILE__, reportedLine);
        sideLength_ = sideLength;
        sidePower_ = static_cast<uint8_t>(logBase2(sideLength));
        data_ = std::make_unique<T[]>(size_t{sideLength} * sideLength * sideLength);
    }

    uint16_t sideLength() const { return sideLength_; }
    uint8_t sidePower() const { return sidePower_; }
    T* data() const { return data_.get(); }

private:
    std::unique_ptr<T[]> data_;
    uint16_t sideLength_ = 0;
    uint8_t sidePower_ = 0;
};

} // namespace orvalis
