#include "scene/Camera.h"

#include "core/Error.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace gameplay {
namespace {

/// In double, where no finite vector's length overflows. NaN for the zero vector.
Vector3 unit(const Vector3& v) {
    return glm::normalize(glm::dvec3(v));
}

} // namespace

Camera::Camera(float fieldOfView, float nearPlane, float farPlane)
    : fieldOfView_(glm::radians(fieldOfView)), nearPlane_(nearPlane), farPlane_(farPlane) {}

RefPtr<Camera> Camera::createPerspective(float fieldOfView, float nearPlane, float farPlane) {
    if (!(fieldOfView > 0 && fieldOfView < 180 && nearPlane > 0 && farPlane > nearPlane && std::isfinite(farPlane)))
        throw Error("A camera needs a field of view between 0 and 180 degrees, and 0 < near plane < far plane.");
    return RefPtr<Camera>::adopt(new Camera(fieldOfView, nearPlane, farPlane));
}

void Camera::lookAt(const Vector3& position, const Vector3& target) {
    const Vector3 forward = unit(target - position);
    if (!isFinite(forward))
        throw Error("A camera's position and target must be two different, finite points.");
    position_ = position;
    forward_ = forward;
    // Straight up or down there is no way to tell right from left, so the camera keeps the right that it had.
    if (const Vector3 right = unit(glm::cross(forward, Vector3(0, 1, 0))); isFinite(right))
        right_ = right;
}

Matrix Camera::getViewProjection(const Vector2& windowSize) const {
    return glm::perspective(fieldOfView_, windowSize.x / windowSize.y, nearPlane_, farPlane_) *
           glm::translate(glm::lookAt(Vector3(0), forward_, glm::cross(right_, forward_)), -position_);
}

Ray Camera::pickRay(const Vector2& windowSize, const Vector2& point) const {
    const Vector2 offset = (2.0F * point - windowSize) / windowSize.y * std::tan(fieldOfView_ / 2);
    return {position_, unit(forward_ + right_ * offset.x - glm::cross(right_, forward_) * offset.y)};
}

} // namespace gameplay
