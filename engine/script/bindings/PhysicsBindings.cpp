/*
 * Registers the physics classes: a controller for gravity, shape definitions made by a static,
 * rigid bodies and the parameters for them. Amounts from a script are checked when the parameters
 * are constructed, before any body sees them.
 */
#include "physics/PhysicsController.h"
#include "script/EngineClasses.h"
#include "script/EngineTypes.h"
#include "script/Handlers.h"

namespace gameplay {

using namespace ScriptUtil;

namespace {

// NaN fails the comparison with 0, and infinity passes it but fails isfinite, so both throw. Zero
// is accepted.
float checkAmount(float value) {
    if (!(value >= 0 && std::isfinite(value)))
        throw Error("A rigid body's mass, friction, restitution and damping must be finite and not negative.");
    return value;
}

} // namespace

void lua_PhysicsCollisionObject__register() {
    registerClass("PhysicsCollisionObject", {}, nullptr, nullptr, {});
}

void lua_PhysicsCollisionShape__register() {
    const auto sphere = [](float radius) { return PhysicsCollisionShape::sphere(radius); };
    registerClass("PhysicsCollisionShape", {}, nullptr, nullptr, {{"sphere", function(sphere)}});
}

// It has no members, but the registration provides the metatable by which a definition is
// recognised as an argument, and its collector.
void lua_PhysicsCollisionShapeDefinition__register() {
    registerClass("PhysicsCollisionShapeDefinition", {}, nullptr, collect<PhysicsCollisionShape::Definition>, {});
}

void lua_PhysicsController__register() {
    const Functions members = {
        {"setGravity", method([](PhysicsController& physics, const Vector3& gravity) { physics.setGravity(gravity); })},
    };
    registerClass("PhysicsController", members, nullptr, nullptr, {});
}

void lua_PhysicsRigidBody__register() {
    const Functions members = {
        {"getShapeType", method([](PhysicsRigidBody& body) { return body.getCollisionShape()->getType(); })},
        {"isSleeping", method([](PhysicsRigidBody& body) { return body.isSleeping(); })},
    };
    registerClass("PhysicsRigidBody", members, nullptr, collect<PhysicsRigidBody>, {});
}

void lua_PhysicsRigidBodyParameters__register() {
    using Amount = std::optional<float>;
    // An amount that is left out takes its value from default parameters: `new(2)` sets the mass
    // to 2 and keeps the other four. The braces evaluate in order, so the first bad amount throws
    // and nothing is made.
    const auto construct = [](Amount mass, Amount friction, Amount restitution, Amount linearDamping,
                              Amount angularDamping) {
        const PhysicsRigidBody::Parameters usual;
        return PhysicsRigidBody::Parameters{
            checkAmount(mass.value_or(usual.mass)),
            checkAmount(friction.value_or(usual.friction)),
            checkAmount(restitution.value_or(usual.restitution)),
            checkAmount(linearDamping.value_or(usual.linearDamping)),
            checkAmount(angularDamping.value_or(usual.angularDamping)),
        };
    };
    registerClass("PhysicsRigidBodyParameters", {}, function(construct), collect<PhysicsRigidBody::Parameters>, {});
}

} // namespace gameplay
