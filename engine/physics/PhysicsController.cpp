/*
 * Keeps the list of shapes and drives the Bullet world that the bodies live in. A shape enters the
 * list through `addShape` and gets its Bullet form afterwards; the list then holds a reference to
 * it until `destroyShape`. A body's Bullet object must be gone before its shape is destroyed,
 * because it points to that shape. Adding and removing a body both go through `wakeBodiesAround`,
 * and changing gravity wakes the moving bodies as well, as sleeping ones wouldn't notice the
 * change.
 */
#include "physics/PhysicsController.h"

#include "core/Error.h"
#include "core/Logger.h"
#include "physics/BulletMath.h"

#include <btBulletDynamicsCommon.h>

namespace gameplay {

// The dynamics world keeps pointers to the members above it, so it must be declared last: it is
// then built last and destroyed first.
struct PhysicsController::World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsController::PhysicsController() : world_(std::make_unique<World>()) {
    world_->dynamics.setForceUpdateAllAabbs(false); // Terrain is many bodies that never move.
    setGravity({0, -9.8F, 0});
}

PhysicsController::~PhysicsController() = default;

void PhysicsController::setGravity(const Vector3& gravity) {
    if (!isFinite(gravity))
        throw Error("Gravity must be finite.");
    // Waking has to come before the world's `setGravity`, which hands the new value to each body
    // that is awake. In the other order a sleeping body would keep the old gravity.
    btAlignedObjectArray<btRigidBody*>& bodies = world_->dynamics.getNonStaticRigidBodies();
    for (int i = 0; i < bodies.size(); ++i)
        bodies[i]->activate(); // Bullet passes over sleeping bodies.
    world_->dynamics.setGravity(toBullet(gravity));
}

void PhysicsController::update(float elapsedTime) {
    constexpr float step = 1.0F / 60;
    constexpr int mostSteps = 15; // After a longer frame the world falls behind, rather than slowing the next one too.
    // Bullet saves up time shorter than a step for later calls. With at most 15 steps of 1/60 s, a
    // call advances the world by up to 0.25 s: of a 0.5 s frame, about half is dropped.
    world_->dynamics.stepSimulation(elapsedTime, mostSteps, step);
}

PhysicsCollisionShape* PhysicsController::createShape(PhysicsCollisionShape::Definition definition) {
    switch (definition.type) {
    case PhysicsCollisionShape::SHAPE_SPHERE: return createSphere(definition.radius);
    case PhysicsCollisionShape::SHAPE_CUSTOM:
        return createCustomMesh(std::move(definition.vertices), definition.vertexCount, std::move(definition.indices),
                                definition.indexCount);
    default:
        fatalError("gameplay::PhysicsController::createShape",
                   "Unsupported collision shape type (" + std::to_string(definition.type) + ").");
    }
}

PhysicsCollisionShape* PhysicsController::createSphere(float radius) {
    PhysicsCollisionShape* shape = addShape(PhysicsCollisionShape::SHAPE_SPHERE);
    shape->shape_ = std::make_unique<btSphereShape>(radius);
    return shape;
}

PhysicsCollisionShape* PhysicsController::addShape(PhysicsCollisionShape::Type type) {
    // The list holds pointers, so the one returned here stays valid when the vector grows.
    return shapes_.emplace_back(RefPtr<PhysicsCollisionShape>::adopt(new PhysicsCollisionShape(type))).get();
}

void PhysicsController::destroyShape(PhysicsCollisionShape* shape) {
    std::erase_if(shapes_, [shape](const auto& listed) { return listed.get() == shape; });
}

void PhysicsController::addBody(btRigidBody& body) {
    world_->dynamics.addRigidBody(&body);
    wakeBodiesAround(body);
}

void PhysicsController::removeBody(btRigidBody& body) {
    // Done while the body is still in the broadphase, so the search finds and wakes the body
    // itself along with its neighbours.
    wakeBodiesAround(body);
    world_->dynamics.removeRigidBody(&body);
}

void PhysicsController::wakeBodiesAround(const btRigidBody& body) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            static_cast<btCollisionObject*>(proxy->m_clientObject)->activate(); // Static bodies ignore it.
            return true;
        }
    } waker;
    btVector3 lower;
    btVector3 upper;
    body.getAabb(lower, upper);
    // Bullet keeps a contact until the gap exceeds this threshold, so a body can rest on another
    // without their boxes overlapping. The margin catches those too.
    const btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    world_->broadphase.aabbTest(lower - margin, upper + margin, waker);
}

} // namespace gameplay
