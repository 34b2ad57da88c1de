#pragma once

#include "OrvalisCore/Conversions.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace orvalis {

/// `Count` material weights of `Bits` bits each in one integer, weight 0 in the lowest bits.
template <typename Storage, unsigned Bits, unsigned Count>
struct MultiMaterial {
    static constexpr unsigned weightCount = Count;
    static constexpr Storage weightMax = (Storage{1} << Bits) - 1;

    Storage bits = 0;

    constexpr Storage weight(unsigned index) const { return bits >> (index * Bits) & weightMax; }

    /// Keeps only as many low bits of `value` as a weight has.
    constexpr void setWeight(unsigned index, Storage value) {
        const unsigned shift = index * Bits;
        bits = (bits & ~(weightMax << shift)) | (value & weightMax) << shift;
    }

    constexpr Storage totalWeight() const {
        Storage total = 0;
        for (unsigned i = 0; i < Count; ++i)
            total += weight(i);
        return total;
    }

    constexpr bool operator==(const MultiMaterial&) const = default;
};

/// The voxel of a smooth-terrain volume. Zero is empty space.
using TerrainVoxel = MultiMaterial<unsigned int, 8, 4>;

/// A voxel's weights, 0 to 255 each.
using FloatWeights = std::array<float, TerrainVoxel::weightCount>;

/// What surface extraction sees of a voxel: the sum of its weights modulo 256.
constexpr uint8_t density(TerrainVoxel voxel) {
    // Carries only travel upward, so the low byte needs no masks.
    return static_cast<uint8_t>(voxel.bits + (voxel.bits >> 8) + (voxel.bits >> 16) + (voxel.bits >> 24));
}

constexpr FloatWeights materialToFloats(TerrainVoxel voxel) {
    FloatWeights weights{};
    for (unsigned i = 0; i < TerrainVoxel::weightCount; ++i)
        weights[i] = static_cast<float>(voxel.weight(i));
    return weights;
}

/// The voxel whose weight i is the low byte of `weightAt(i)`, truncated toward zero.
template <typename WeightAt>
TerrainVoxel truncateWeights(WeightAt weightAt) {
    TerrainVoxel voxel;
    for (unsigned i = 0; i < TerrainVoxel::weightCount; ++i)
        voxel.setWeight(i, static_cast<unsigned>(truncateOrZero(weightAt(i))));
    return voxel;
}

/// Rounds each weight to the nearest whole number, halves upward.
inline TerrainVoxel packWeights(const FloatWeights& weights) {
    return truncateWeights([&](unsigned i) { return weights[i] + 0.5F; });
}

/// Takes up to `units` from the voxel, as if one at a time from each non-zero weight in turn, starting at weight 0.
constexpr void removeWeight(uint8_t units, TerrainVoxel& voxel) {
    unsigned remaining = units;
    while (remaining > 0 && voxel.bits != 0) {
        unsigned donors = 0;
        unsigned smallest = TerrainVoxel::weightMax;
        for (unsigned i = 0; i < TerrainVoxel::weightCount; ++i) {
            if (voxel.weight(i) > 0) {
                ++donors;
                smallest = std::min(smallest, voxel.weight(i));
            }
        }
        // As many whole turns at once as every donor can pay for; the last, partial turn stops part of the way round.
        const unsigned share = std::clamp(remaining / donors, 1U, smallest);
        for (unsigned i = 0; i < TerrainVoxel::weightCount && remaining > 0; ++i) {
            if (voxel.weight(i) > 0) {
                voxel.setWeight(i, voxel.weight(i) - share);
                remaining -= share;
            }
        }
    }
}

/// Moves up to `units` from the other weights into weight `target`, in `removeWeight`'s order. Stops at 255.
constexpr void transferWeight(TerrainVoxel& voxel, unsigned target, uint8_t units) {
    const unsigned held = voxel.weight(target);
    voxel.setWeight(target, 0);
    const unsigned moved = std::min({unsigned{units}, TerrainVoxel::weightMax - held, voxel.totalWeight()});
    removeWeight(static_cast<uint8_t>(moved), voxel);
    voxel.setWeight(target, held + moved);
}

} // namespace orvalis
