/*
 * Gives GLM's float vectors and matrix the engine's names, and adds a bounding box and a test for
 * infinite or NaN components.
 */
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>

// Space is right-handed, with y up.
namespace gameplay {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix = glm::mat4;

struct BoundingBox {
    Vector3 min{0};
    Vector3 max{0};
};

inline bool isFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace gameplay
