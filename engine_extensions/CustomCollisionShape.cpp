// SHAPE_CUSTOM: a static triangle mesh that Bullet reads straight from two plain arrays, with no engine mesh between.

#include "physics/PhysicsController.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace gameplay {

PhysicsCollisionShape::Definition PhysicsCollisionShape::custom(std::unique_ptr<float[]> vertices, int32_t vertexCount,
                                                                std::unique_ptr<uint32_t[]> indices,
                                                                int32_t indexCount) {
    return {SHAPE_CUSTOM, 0, std::move(vertices), vertexCount, std::move(indices), indexCount};
}

PhysicsCollisionShape* PhysicsController::createCustomMesh(std::unique_ptr<float[]> vertices, int32_t vertexCount,
                                                           std::unique_ptr<uint32_t[]> indices, int32_t indexCount) {
    btIndexedMesh mesh;
    mesh.m_numTriangles = indexCount / 3;
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.get());
    mesh.m_triangleIndexStride = 3 * sizeof(uint32_t);
    mesh.m_numVertices = vertexCount;
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.get());
    mesh.m_vertexStride = 3 * sizeof(float);
    mesh.m_vertexType = PHY_FLOAT;
    auto triangles = std::make_unique<btTriangleIndexVertexArray>();
    triangles->addIndexedMesh(mesh, PHY_INTEGER);

    // A node of a quantized hierarchy has 21 bits for its triangle's number; Bullet crashes on more.
    const bool quantized = mesh.m_numTriangles <= 1 << 21;

    PhysicsCollisionShape* shape = addShape(PhysicsCollisionShape::SHAPE_MESH);
    shape->shape_ = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), quantized, /*buildBvh=*/true);
    shape->meshInterface_ = std::move(triangles);
    shape->vertices_ = std::move(vertices);
    shape->indices_ = std::move(indices);
    return shape;
}

} // namespace gameplay
