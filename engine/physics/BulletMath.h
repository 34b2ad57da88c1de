/*
 * Converts vectors between the engine's type and Bullet's, component by component, with no
 * scaling.
 */
#pragma once

#include "core/Math.h"

#include <LinearMath/btVector3.h>

namespace gameplay {

inline btVector3 toBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}

inline Vector3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

} // namespace gameplay
