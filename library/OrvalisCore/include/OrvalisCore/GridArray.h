#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvalis {

/// An N-dimensional array whose last index varies fastest. No access checks its bounds.
template <size_t N, typename T>
class GridArray {
public:
    /// Discards the contents and takes a new shape, with every element equal to `value`.
    void resize(const std::array<int32_t, N>& sizes, const T& value = {}) {
        size_t count = 1;
        for (size_t i = N; i-- > 0;) {
            strides_[i] = count;
            count *= static_cast<size_t>(sizes[i]);
        }
        elements_.assign(count, value);
    }

    template <typename... Index>
    T& operator()(Index... index) {
        static_assert(sizeof...(Index) == N);
        size_t dimension = 0;
        size_t offset = 0;
        ((offset += static_cast<size_t>(index) * strides_[dimension++]), ...);
        return elements_[offset];
    }

    /// By flat index.
    T& operator[](size_t index) { return elements_[index]; }
    const T& operator[](size_t index) const { return elements_[index]; }

    size_t stride(size_t dimension) const { return strides_[dimension]; }
    size_t size() const { return elements_.size(); }
    T* data() { return elements_.data(); }
    const T* data() const { return elements_.data(); }

private:
    std::array<size_t, N> strides_{};
    std::vector<T> elements_;
};

} // namespace orvalis
