#pragma once

#include <cstddef>

namespace gameplay {

/// An OpenGL buffer of a fixed number of equal elements.
class GpuBuffer {
public:
    GpuBuffer(size_t elementSize, size_t elementCount, bool dynamic);
    ~GpuBuffer();
    GpuBuffer(const GpuBuffer&) = delete;
    GpuBuffer& operator=(const GpuBuffer&) = delete;

    /// Uploads `count` elements at once, from element `start` on.
    void write(const void* data, size_t start, size_t count);

    size_t elementCount() const { return elementCount_; }
    unsigned handle() const { return handle_; }

private:
    unsigned handle_ = 0;
    size_t elementSize_;
    size_t elementCount_;
};

} // namespace gameplay
