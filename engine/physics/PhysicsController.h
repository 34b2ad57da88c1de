#pragma once

#include "core/Math.h"
#include "physics/PhysicsCollisionShape.h"

#include <memory>
#include <vector>

class btRigidBody;

namespace gameplay {

/// The one Bullet world, which holds every rigid body whatever scene its node is in. It must outlive them.
class PhysicsController {
public:
    PhysicsController();
    ~PhysicsController();

    /// In units per second squared; (0, -9.8, 0) at first. Throws `Error` unless it is finite.
    void setGravity(const Vector3& gravity);

    /// Advances the world by `elapsedTime` seconds, in fixed steps, and moves the nodes of moving bodies.
    void update(float elapsedTime);

    /// Builds a shape and adds it to the list of shapes, where it stays until `destroyShape`.
    PhysicsCollisionShape* createShape(PhysicsCollisionShape::Definition definition);
    void destroyShape(PhysicsCollisionShape* shape);
    size_t getShapeCount() const { return shapes_.size(); }

    /// Both wake the bodies that touch `body`, which would otherwise sleep on inside it or in mid-air.
    void addBody(btRigidBody& body);
    void removeBody(btRigidBody& body);

private:
    struct World;

    PhysicsCollisionShape* createSphere(float radius);
    PhysicsCollisionShape* createCustomMesh(std::unique_ptr<float[]> vertices, int32_t vertexCount,
                                            std::unique_ptr<uint32_t[]> indices, int32_t indexCount);
    /// A new shape in the list, still without its Bullet shape.
    PhysicsCollisionShape* addShape(PhysicsCollisionShape::Type type);
    void wakeBodiesAround(const btRigidBody& body);

    std::vector<RefPtr<PhysicsCollisionShape>> shapes_;
    std::unique_ptr<World> world_;
};

} // namespace gameplay
