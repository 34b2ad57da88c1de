#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orvalis {

/// Calls `visit(i)` for each non-zero `bytes[i]` with begin <= i < end, in order. Surfaces are thin, so most of the
/// bytes that mark them are zero; those are passed over eight at a time.
template <typename Visit>
void forEachNonZero(const uint8_t* bytes, size_t begin, size_t end, Visit visit) {
    static_assert(std::endian::native == std::endian::little, "the lowest byte of a word must be the first");
    size_t i = begin;
    for (; i + sizeof(uint64_t) <= end; i += sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + i, sizeof word);
        while (word != 0) {
            const auto byte = static_cast<unsigned>(std::countr_zero(word)) / 8;
            visit(i + byte);
            word &= ~(uint64_t{0xFF} << byte * 8);
        }
    }
    for (; i < end; ++i)
        if (bytes[i] != 0)
            visit(i);
}

} // namespace orvalis
