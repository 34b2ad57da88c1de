#include "core/Ray.h"

#include "core/Logger.h"

#include <algorithm>

namespace gameplay {

void Ray::normalize() {
    if (direction_ == Vector3(0))
        fatalError("gameplay::Ray::normalize", "Invalid ray object; a ray's direction must be non-zero.");
    // Scaling by a power of two changes no digit, and keeps the squares of tiny and huge directions in range.
    int exponent = 0;
    std::frexp(std::max({std::abs(direction_.x), std::abs(direction_.y), std::abs(direction_.z)}), &exponent);
    const Vector3 d(std::ldexp(direction_.x, -exponent), std::ldexp(direction_.y, -exponent),
                    std::ldexp(direction_.z, -exponent));
    direction_ = d / std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

} // namespace gameplay
