#pragma once

#include "core/Ref.h"

#include <cstdint>
#include <memory>

class btCollisionShape;
class btStridingMeshInterface;

namespace gameplay {

/// The form of a rigid body. Describe one with `sphere` or `custom`; the physics controller builds it.
class PhysicsCollisionShape : public Ref {
public:
    /// Only spheres and custom shapes can be built. A custom shape, once built, is of type `SHAPE_MESH`.
    enum Type {
        SHAPE_NONE = 0,
        SHAPE_BOX = 1,
        SHAPE_SPHERE = 2,
        SHAPE_CAPSULE = 3,
        SHAPE_MESH = 4,
        SHAPE_HEIGHTFIELD = 5,
        SHAPE_CUSTOM = 6,
    };

    /// It can only be moved, so a custom shape's arrays pass to exactly one shape.
    struct Definition {
        Type type = SHAPE_NONE;
        float radius = 0;
        std::unique_ptr<float[]> vertices;
        int32_t vertexCount = 0;
        std::unique_ptr<uint32_t[]> indices;
        int32_t indexCount = 0;
    };

    /// Throws `Error` unless the radius is positive and finite.
    static Definition sphere(float radius);

    /// Static triangles, which Bullet will read in place: three floats to a vertex, three indices to a triangle.
    /// There must be at least one triangle. One or two indices left over are ignored.
    static Definition custom(std::unique_ptr<float[]> vertices, int32_t vertexCount,
                             std::unique_ptr<uint32_t[]> indices, int32_t indexCount);

    Type getType() const { return type_; }
    btCollisionShape* getShape() const { return shape_.get(); }

private:
    friend class PhysicsController;

    explicit PhysicsCollisionShape(Type type);
    ~PhysicsCollisionShape() override;

    Type type_;
    // Each reads the ones before it, and is destroyed before them.
    std::unique_ptr<float[]> vertices_;
    std::unique_ptr<uint32_t[]> indices_;
    std::unique_ptr<btStridingMeshInterface> meshInterface_;
    std::unique_ptr<btCollisionShape> shape_;
};

} // namespace gameplay
