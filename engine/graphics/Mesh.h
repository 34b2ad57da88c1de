#pragma once

#include "core/Math.h"
#include "core/Ref.h"
#include "graphics/GpuBuffer.h"
#include "graphics/VertexFormat.h"

#include <cstdint>
#include <vector>

namespace gameplay {

class MeshPart;

/// Vertices on the graphics card, and the parts that index them. A mesh without parts draws its vertices in order.
class Mesh : public Ref {
public:
    // The values are OpenGL's.
    enum PrimitiveType { TRIANGLES = 0x0004 };
    enum IndexFormat { INDEX32 = 0x1405 };

    static RefPtr<Mesh> createMesh(const VertexFormat& format, size_t vertexCount, bool dynamic);

    /// A sphere around the origin, with `POSITION` and `NORMAL` of three floats each.
    static RefPtr<Mesh> createSphere(float radius);

    /// Uploads at once; the array may be freed afterwards.
    void setVertexData(const void* vertices, size_t start, size_t count) { vertices_.write(vertices, start, count); }
    void setPrimitiveType(PrimitiveType type) { primitiveType_ = type; }
    MeshPart* addPart(PrimitiveType type, IndexFormat format, size_t indexCount, bool dynamic);

    /// Only kept. Nothing is culled by it.
    void setBoundingBox(const BoundingBox& box) { boundingBox_ = box; }
    const BoundingBox& getBoundingBox() const { return boundingBox_; }

    const VertexFormat& getVertexFormat() const { return format_; }
    size_t getVertexCount() const { return vertices_.elementCount(); }
    const GpuBuffer& getVertexBuffer() const { return vertices_; }
    /// Null if there is no such part.
    MeshPart* getPart(size_t index) const;

    /// Draws with the shaders that are in use.
    void draw() const;

private:
    Mesh(const VertexFormat& format, size_t vertexCount, bool dynamic);
    ~Mesh() override;

    VertexFormat format_;
    GpuBuffer vertices_;
    unsigned vertexArray_ = 0;
    PrimitiveType primitiveType_ = TRIANGLES;
    BoundingBox boundingBox_;
    std::vector<RefPtr<MeshPart>> parts_;
};

} // namespace gameplay
