#include "physics/PhysicsRigidBody.h"

#include "physics/BulletMath.h"
#include "physics/PhysicsController.h"
#include "platform/Game.h"
#include "scene/Node.h"

#include <btBulletDynamicsCommon.h>

namespace gameplay {

/// Nodes have no rotation, so only the position passes between a body and its node.
class PhysicsRigidBody::NodeFollower : public btMotionState {
public:
    explicit NodeFollower(Node& node) : node_(node) {}

    void getWorldTransform(btTransform& transform) const override {
        transform = btTransform(btQuaternion::getIdentity(), toBullet(node_.getWorldTranslation()));
    }
    void setWorldTransform(const btTransform& transform) override {
        node_.followBody(fromBullet(transform.getOrigin()));
    }

private:
    Node& node_;
};

PhysicsRigidBody::PhysicsRigidBody(Node& node, PhysicsCollisionShape::Definition shape, const Parameters& parameters)
    : controller_(Game::getInstance()->getPhysicsController()), motionState_(std::make_unique<NodeFollower>(node)) {
    const float radius = shape.radius;
    shape_ = controller_.createShape(std::move(shape));

    btRigidBody::btRigidBodyConstructionInfo info(parameters.mass, motionState_.get(), shape_->getShape());
    if (parameters.mass > 0)
        shape_->getShape()->calculateLocalInertia(parameters.mass, info.m_localInertia);
    info.m_friction = parameters.friction;
    info.m_restitution = parameters.restitution;
    info.m_linearDamping = parameters.linearDamping;
    info.m_angularDamping = parameters.angularDamping;
    body_ = std::make_unique<btRigidBody>(info);

    // Terrain has no thickness. A sphere fast enough to pass it within one step is swept instead.
    body_->setCcdMotionThreshold(radius / 2);
    body_->setCcdSweptSphereRadius(radius / 2);
    controller_.addBody(*body_);
}

PhysicsRigidBody::~PhysicsRigidBody() {
    body_.reset();
    controller_.destroyShape(shape_);
}

bool PhysicsRigidBody::isSleeping() const {
    return !body_->isActive();
}

void PhysicsRigidBody::moveTo(const Vector3& position) {
    // Out of the world and back, which drops the old contacts and wakes the neighbours at both places.
    controller_.removeBody(*body_);
    body_->setCenterOfMassTransform(btTransform(body_->getOrientation(), toBullet(position)));
    controller_.addBody(*body_);
}

void PhysicsRigidBody::leaveWorld() {
    controller_.removeBody(*body_);
}

} // namespace gameplay
