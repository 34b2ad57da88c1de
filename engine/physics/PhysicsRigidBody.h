#pragma once

#include "core/Math.h"
#include "physics/PhysicsCollisionShape.h"

#include <memory>

class btMotionState;
class btRigidBody;

namespace gameplay {

class Node;
class PhysicsController;

/// What a node can have in the physics world.
struct PhysicsCollisionObject {
    enum Type { NONE, RIGID_BODY };
};

/// A solid in the physics world, made by `Node::setCollisionObject`. Without mass it stays where its node is;
/// with mass it moves, and its node follows.
class PhysicsRigidBody : public Ref {
public:
    struct Parameters {
        float mass = 0;
        float friction = 0.5F;
        float restitution = 0;
        float linearDamping = 0;  ///< The fraction of its speed that the body loses in a second.
        float angularDamping = 0; ///< The same for its spin.
    };

    PhysicsCollisionShape* getCollisionShape() const { return shape_; }

    /// Whether the body has lain still long enough to be left out of the simulation until something disturbs it.
    bool isSleeping() const;

private:
    friend class Node;
    class NodeFollower;

    PhysicsRigidBody(Node& node, PhysicsCollisionShape::Definition shape, const Parameters& parameters);
    ~PhysicsRigidBody() override;

    void moveTo(const Vector3& position);
    /// The node calls this as it lets go. The body never touches the node again.
    void leaveWorld();

    PhysicsController& controller_;
    PhysicsCollisionShape* shape_;
    std::unique_ptr<btMotionState> motionState_;
    std::unique_ptr<btRigidBody> body_;
};

} // namespace gameplay
