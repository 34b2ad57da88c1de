#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Floating-point to integer conversions that are defined for every input, which a plain cast is not.
namespace orvalis {

/// `value` without its fraction; 0 for NaN and for anything beyond 32 bits.
inline int32_t truncateOrZero(double value) {
    return static_cast<int32_t>(std::abs(value) < 0x1p31 ? value : 0.0);
}

/// `value` without its fraction, held within 0..255; 0 for NaN.
constexpr uint8_t clampToByte(double value) {
    const double positive = value > 0.0 ? value : 0.0;
    return static_cast<uint8_t>(positive < 255.0 ? positive : 255.0);
}

/// The largest integer not above `value`, held within 32 bits; the lowest integer for NaN.
constexpr int32_t floorToInt(double value) {
    using Limits = std::numeric_limits<int32_t>;
    if (!(value > Limits::min()))
        return Limits::min();
    if (value >= Limits::max())
        return Limits::max();
    const auto truncated = static_cast<int32_t>(value);
    return value < truncated ? truncated - 1 : truncated;
}

} // namespace orvalis
