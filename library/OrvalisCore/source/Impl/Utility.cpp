#include "OrvalisCore/Utility.h"

#include "OrvalisCore/ErrorHandling.h"

#include <bit>

namespace orvalis {

int32_t logBase2(uint32_t n) {
    // The line numbers are fixed, so that the reports read the same in every version.
    constexpr int zeroLine = 40;
    constexpr int notAPowerLine = 44;
    if (n == 0)
        raiseInvalidArgument("Cannot compute the log of zero.", __FILE__, zeroLine);
    if (!std::has_single_bit(n))
        raiseInvalidArgument("Input must be a power of two in order to compute the log.", __FILE__, notAPowerLine);
    return static_cast<int32_t>(std::bit_width(n)) - 1;
}

} // namespace orvalis
