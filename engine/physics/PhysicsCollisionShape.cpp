/*
 * Describes a sphere and refuses a bad radius before Bullet sees it.
 */
#include "physics/PhysicsCollisionShape.h"

#include "core/Error.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>

#include <cmath>

namespace gameplay {

PhysicsCollisionShape::PhysicsCollisionShape(Type type) : type_(type) {}

// Defined here because the smart pointers can delete Bullet's objects only where their types are
// complete.
PhysicsCollisionShape::~PhysicsCollisionShape() = default;

PhysicsCollisionShape::Definition PhysicsCollisionShape::sphere(float radius) {
    // NaN fails this too, since it compares false with 0.
    if (!(radius > 0 && std::isfinite(radius)))
        throw Error("A sphere's radius must be positive and finite.");
    Definition definition;
    definition.type = SHAPE_SPHERE;
    definition.radius = radius;
    return definition;
}

} // namespace gameplay
