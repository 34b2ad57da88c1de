/*
 * Keeps vertices on the graphics card and draws them, either in order or through the indices of
 * its parts. The constructor records the vertex layout in a vertex array, which draw binds again.
 * The data arrives later through setVertexData, as createSphere shows.
 */
#include "graphics/Mesh.h"

#include "graphics/MeshPart.h"

#include <GL/glew.h>

#include <numbers>

namespace gameplay {

// draw passes these enum values straight to OpenGL.
static_assert(Mesh::TRIANGLES == GL_TRIANGLES && Mesh::INDEX32 == GL_UNSIGNED_INT);

Mesh::Mesh(const VertexFormat& format, size_t vertexCount, bool dynamic)
    : format_(format), vertices_(format.getVertexSize(), vertexCount, dynamic) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.handle());
    size_t offset = 0;
    // The elements of a vertex lie one after another: a position and a normal of three floats each
    // start at bytes 0 and 12. The usage doubles as the attribute location, which
    // ShaderProgram::link ties to the shaders' names.
    for (const auto [usage, size] : format.getElements()) {
        glEnableVertexAttribArray(usage);
        glVertexAttribPointer(usage, static_cast<GLint>(size), GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(format.getVertexSize()),
                              reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
        offset += size * sizeof(float);
    }
}

Mesh::~Mesh() {
    glDeleteVertexArrays(1, &vertexArray_);
}

RefPtr<Mesh> Mesh::createMesh(const VertexFormat& format, size_t vertexCount, bool dynamic) {
    // adopt takes over the reference that the object is born with. The plain constructor would add
    // a second, and the mesh would never be deleted.
    return RefPtr<Mesh>::adopt(new Mesh(format, vertexCount, dynamic));
}

RefPtr<Mesh> Mesh::createSphere(float radius) {
    constexpr int rings = 16;
    constexpr float angleStep = std::numbers::pi_v<float> / rings;
    // The corners of one patch as steps in (segment, ring), for two triangles that share a
    // diagonal. The sphere has 16 * 32 patches of 6 vertices, 3072 in all.
    constexpr glm::ivec2 twoTriangles[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};

    std::vector<std::array<Vector3, 2>> vertices;
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < 2 * rings; ++segment) {
            for (const glm::ivec2 corner : twoTriangles) {
                // The last segment wraps round: 31 + 1 becomes 0, so both sides of the seam get
                // exactly the same positions.
                const float around = angleStep * static_cast<float>((segment + corner.x) % (2 * rings));
                const float down = angleStep * static_cast<float>(ring + corner.y);
                const Vector3 normal(std::sin(down) * std::cos(around), std::cos(down),
                                     std::sin(down) * std::sin(around));
                vertices.push_back({normal * radius, normal});
            }
        }
    }
    RefPtr<Mesh> mesh = createMesh({{VertexFormat::POSITION, 3}, {VertexFormat::NORMAL, 3}}, vertices.size(), false);
    // Each array of two Vector3 must match the format given above, position first.
    mesh->setVertexData(vertices.data(), 0, vertices.size());
    mesh->setBoundingBox({Vector3(-radius), Vector3(radius)});
    return mesh;
}

MeshPart* Mesh::addPart(PrimitiveType type, IndexFormat format, size_t indexCount, bool dynamic) {
    // The mesh holds the reference; the caller gets a plain pointer that is valid while the mesh
    // lives.
    return parts_.emplace_back(RefPtr<MeshPart>::adopt(new MeshPart(type, format, indexCount, dynamic))).get();
}

MeshPart* Mesh::getPart(size_t index) const {
    return index < parts_.size() ? parts_[index].get() : nullptr;
}

void Mesh::draw() const {
    glBindVertexArray(vertexArray_);
    if (parts_.empty())
        glDrawArrays(primitiveType_, 0, static_cast<GLsizei>(getVertexCount()));
    for (const RefPtr<MeshPart>& part : parts_) {
        // The index buffer's binding is part of the vertex array's state, so the vertex array must
        // be bound first. The null pointer below then means the start of this buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, part->indices_.handle());
        glDrawElements(part->primitiveType_, static_cast<GLsizei>(part->getIndexCount()), part->indexFormat_, nullptr);
    }
}

} // namespace gameplay
