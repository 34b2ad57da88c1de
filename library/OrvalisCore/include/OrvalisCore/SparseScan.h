#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orvalis {

/// Calls `visit(i)` for each non-zero `bytes[i]` with begin <= i < end, in order. No byte may be above 127.
/// Surfaces are thin, so most of the bytes that mark them are zero; those are passed over 32 at a time.
template <typename Visit>
void forEachNonZero(const uint8_t* bytes, size_t begin, size_t end, Visit visit) {
    static_assert(std::endian::native == std::endian::little, "the lowest byte of a word must be the first");
    using Group = std::array<uint64_t, 4>;
    size_t i = begin;
    for (; i + sizeof(Group) <= end; i += sizeof(Group)) {
        Group words;
        std::memcpy(words.data(), bytes + i, sizeof words);
        if ((words[0] | words[1] | words[2] | words[3]) == 0)
            continue;
        // One bit for each byte. The multiplication gathers the eight low bits of a word's bytes in its top byte.
        uint32_t marks = 0;
        for (size_t w = 0; w < words.size(); ++w) {
            constexpr uint64_t lowBits = 0x0101010101010101;
            const uint64_t nonZero = (words[w] + 0x7F * lowBits) >> 7 & lowBits;
            marks |= static_cast<uint32_t>(nonZero * 0x0102040810204080 >> 56) << 8 * w;
        }
        for (; marks != 0; marks &= marks - 1)
            visit(i + static_cast<size_t>(std::countr_zero(marks)));
    }
    for (; i < end; ++i)
        if (bytes[i] != 0)
            visit(i);
}

} // namespace orvalis
