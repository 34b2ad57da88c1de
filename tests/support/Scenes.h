#pragma once

#include "OrvalisCore/Colour.h"
#include "OrvalisCore/MultiMaterial.h"
#include "OrvalisCore/Region.h"

#include <cstdlib>
#include <random>

// Voxel data for tests and benchmarks. It uses integers alone, so it is the same on every platform.
namespace orvalis {

class Random {
public:
    explicit Random(uint32_t seed = 1) : engine_(seed) {}

    uint32_t bits() { return static_cast<uint32_t>(engine_()); }
    /// Both bounds are inclusive.
    int32_t between(int32_t low, int32_t high) { return low + static_cast<int32_t>(bits() % (high - low + 1)); }
    float real(float low, float high) { return low + (high - low) * static_cast<float>(bits() >> 8) * 0x1p-24F; }

    Vector3i within(const Region& box) {
        return {between(box.lower.x, box.upper.x), between(box.lower.y, box.upper.y),
                between(box.lower.z, box.upper.z)};
    }
    Vector3f point(float low, float high) { return {real(low, high), real(low, high), real(low, high)}; }

private:
    std::mt19937 engine_;
};

template <typename Store, typename VoxelAt>
void fill(Store& store, VoxelAt voxelAt) {
    forEachPosition(store.validRegion(), [&](Vector3i p) { store.setVoxelAt(p, voxelAt(p)); });
}

constexpr TerrainVoxel weights(unsigned w0, unsigned w1, unsigned w2, unsigned w3) {
    return {w0 | w1 << 8 | w2 << 16 | w3 << 24};
}

/// Rolling hills, about `height` voxels high: how far `p` is under them, in sixteenths of a voxel.
inline int32_t depthUnderHills(Vector3i p, int32_t height) {
    const auto ridges = [](int32_t t, int32_t period) { return std::abs(std::abs(t) % (2 * period) - period); };
    return 8 * height + height * ridges(p.x, 47) * ridges(p.z, 61) / 200 + 5 * ridges(p.x + 2 * p.z, 19) +
           3 * ridges(3 * p.x - p.z, 13) - 16 * p.y;
}

template <typename T>
T hills(Vector3i p, int32_t height);

template <>
inline Colour hills(Vector3i p, int32_t height) {
    const unsigned band = static_cast<unsigned>(p.y >> 2) % 16;
    return Colour::fromChannels(band, 15 - band, 3, depthUnderHills(p, height) >= 0 ? 15 : 0);
}

template <>
inline TerrainVoxel hills(Vector3i p, int32_t height) {
    TerrainVoxel voxel;
    voxel.setWeight(static_cast<unsigned>(p.y >> 3) % 4, std::clamp(127 + 3 * depthUnderHills(p, height), 0, 255));
    return voxel;
}

} // namespace orvalis
