#pragma once

#include "core/Ray.h"
#include "core/Ref.h"

namespace gameplay {

/// A perspective view, with y up. It starts at the origin, looking along -z.
class Camera : public Ref {
public:
    /// `fieldOfView` is vertical, in degrees. Throws `Error` unless 0 < fieldOfView < 180 and 0 < nearPlane < farPlane.
    static RefPtr<Camera> createPerspective(float fieldOfView, float nearPlane, float farPlane);

    /// Throws `Error` unless the two are distinct, finite points.
    void lookAt(const Vector3& position, const Vector3& target);

    const Vector3& getPosition() const { return position_; }
    Matrix getViewProjection(const Vector2& windowSize) const;

    /// The ray from the camera through a point of the window, which is counted from the top left corner.
    Ray pickRay(const Vector2& windowSize, const Vector2& point) const;

private:
    Camera(float fieldOfView, float nearPlane, float farPlane);

    float fieldOfView_; ///< In radians.
    float nearPlane_;
    float farPlane_;
    Vector3 position_{0};
    Vector3 forward_{0, 0, -1};
    Vector3 right_{1, 0, 0};
};

} // namespace gameplay
