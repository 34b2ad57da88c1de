#pragma once

#include "OrvalisCore/Conversions.h"

#include <cmath>
#include <cstdint>

namespace orvalis {

/// A voxel position or an offset between two. Arithmetic wraps in 32 bits.
struct Vector3i {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    static constexpr Vector3i all(int32_t value) { return {value, value, value}; }

    /// The vector of the given length along axis 0 (x), 1 (y) or 2 (z).
    static constexpr Vector3i along(int axis, int32_t length) {
        return {axis == 0 ? length : 0, axis == 1 ? length : 0, axis == 2 ? length : 0};
    }

    constexpr int32_t& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr int32_t operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr Vector3i operator+(Vector3i b) const { return wrap(wide(x) + b.x, wide(y) + b.y, wide(z) + b.z); }
    constexpr Vector3i operator-(Vector3i b) const { return wrap(wide(x) - b.x, wide(y) - b.y, wide(z) - b.z); }
    constexpr Vector3i operator*(int32_t n) const { return wrap(wide(x) * n, wide(y) * n, wide(z) * n); }
    /// Truncates toward zero.
    constexpr Vector3i operator/(int32_t n) const { return wrap(wide(x) / n, wide(y) / n, wide(z) / n); }
    constexpr bool operator==(const Vector3i&) const = default;

private:
    static constexpr int64_t wide(int32_t value) { return value; }
    static constexpr Vector3i wrap(int64_t a, int64_t b, int64_t c) {
        return {static_cast<int32_t>(a), static_cast<int32_t>(b), static_cast<int32_t>(c)};
    }
};

/// A point or a direction. Every operation rounds to single precision in the order written, which is what keeps
/// meshes the same bit for bit from one build to the next.
struct Vector3f {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3f all(float value) { return {value, value, value}; }

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr Vector3f operator+(Vector3f b) const { return {x + b.x, y + b.y, z + b.z}; }
    constexpr Vector3f operator-(Vector3f b) const { return {x - b.x, y - b.y, z - b.z}; }
    constexpr Vector3f operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3f operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr bool operator==(const Vector3f&) const = default;

    constexpr float lengthSquared() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(lengthSquared()); }
};

constexpr Vector3f toFloats(Vector3i v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

constexpr Vector3i floorToInts(Vector3f v) {
    return {floorToInt(v.x), floorToInt(v.y), floorToInt(v.z)};
}

} // namespace orvalis
