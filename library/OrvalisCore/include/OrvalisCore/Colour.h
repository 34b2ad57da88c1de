#pragma once

#include "OrvalisCore/Conversions.h"

#include <cstdint>

namespace orvalis {

/// The voxel of a coloured-cubes volume: four bits each of red (lowest), green, blue and alpha.
struct Colour {
    static constexpr unsigned channelMax = 15;

    uint16_t bits = 0;

    constexpr Colour() = default;
    constexpr explicit Colour(uint16_t value) : bits(value) {}

    /// From channels in 0..1. Values outside that range wrap; NaN, infinite and huge ones give 0.
    Colour(float r, float g, float b, float a)
        : Colour(fromChannels(quantise(r), quantise(g), quantise(b), quantise(a))) {}

    /// From channels in 0..15.
    static constexpr Colour fromChannels(unsigned r, unsigned g, unsigned b, unsigned a) {
        return Colour(static_cast<uint16_t>(r | g << 4 | b << 8 | a << 12));
    }

    constexpr unsigned red() const { return bits & channelMax; }
    constexpr unsigned green() const { return bits >> 4 & channelMax; }
    constexpr unsigned blue() const { return bits >> 8 & channelMax; }
    constexpr unsigned alpha() const { return bits >> 12; }

    /// A voxel with alpha 0 is empty, whatever its other channels hold.
    constexpr bool isSolid() const { return bits >= 1U << 12; }

    constexpr bool operator==(const Colour&) const = default;

private:
    static unsigned quantise(float value) {
        return static_cast<unsigned>(truncateOrZero(double{value} * channelMax + 0.5)) & channelMax;
    }
};

} // namespace orvalis
