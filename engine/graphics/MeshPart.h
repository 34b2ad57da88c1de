#pragma once

#include "graphics/Mesh.h"

namespace gameplay {

/// A list of indices into a mesh's vertices, on the graphics card. Made by `Mesh::addPart`.
class MeshPart : public Ref {
public:
    /// Uploads at once; the array may be freed afterwards.
    void setIndexData(const uint32_t* indices, size_t start, size_t count) { indices_.write(indices, start, count); }

    size_t getIndexCount() const { return indices_.elementCount(); }
    const GpuBuffer& getIndexBuffer() const { return indices_; }

private:
    friend class Mesh;

    MeshPart(Mesh::PrimitiveType type, Mesh::IndexFormat format, size_t indexCount, bool dynamic)
        : primitiveType_(type), indexFormat_(format), indices_(sizeof(uint32_t), indexCount, dynamic) {}

    Mesh::PrimitiveType primitiveType_;
    Mesh::IndexFormat indexFormat_;
    GpuBuffer indices_;
};

} // namespace gameplay
