#pragma once

#include <cstdint>

namespace orvalis {

/// The exponent of a power of two. Anything else is reported through `throwHandler`; if that returns, the result is
/// floor(log2 n), or -1 for 0.
int32_t logBase2(uint32_t n);

} // namespace orvalis
