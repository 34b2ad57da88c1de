#pragma once

#include "core/Math.h"

namespace gameplay {

/// A half-line. A new ray keeps its direction as given; a *copy* has it normalised, so a function that takes a ray by
/// value can rely on a unit direction.
class Ray {
public:
    Ray(const Vector3& origin, const Vector3& direction) : origin_(origin), direction_(direction) {}
    Ray(const Ray& other) : Ray(other.origin_, other.direction_) { normalize(); }
    Ray(Ray&&) = default;

    const Vector3& getOrigin() const { return origin_; }
    const Vector3& getDirection() const { return direction_; }

private:
    /// A zero direction is a fatal error.
    void normalize();

    Vector3 origin_;
    Vector3 direction_;
};

} // namespace gameplay
