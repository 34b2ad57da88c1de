#include "graphics/GpuBuffer.h"

#include <GL/glew.h>

namespace gameplay {

// Buffers are filled through the copy target, which is no part of any vertex array's state.

GpuBuffer::GpuBuffer(size_t elementSize, size_t elementCount, bool dynamic)
    : elementSize_(elementSize), elementCount_(elementCount) {
    glGenBuffers(1, &handle_);
    glBindBuffer(GL_COPY_WRITE_BUFFER, handle_);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(elementSize * elementCount), nullptr,
                 dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
}

GpuBuffer::~GpuBuffer() {
    glDeleteBuffers(1, &handle_);
}

void GpuBuffer::write(const void* data, size_t start, size_t count) {
    glBindBuffer(GL_COPY_WRITE_BUFFER, handle_);
    glBufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(start * elementSize_),
                    static_cast<GLsizeiptr>(count * elementSize_), data);
}

} // namespace gameplay
