/*
 * Registers the ray and vector classes, which scripts make with `new`. The vectors share
 * getComponent for their accessors, and no handler here changes a value once it is made.
 */
#include "core/Ray.h"
#include "script/EngineClasses.h"
#include "script/EngineTypes.h"
#include "script/Handlers.h"

namespace gameplay {

using namespace ScriptUtil;

namespace {

/// A component that is 0 if it is left out.
using Component = std::optional<float>;

// The index is a template argument, so the lambda needs no capture. It must lie within the vector:
// 0 to 2 for Vector3, 0 to 3 for Vector4.
template <typename Vector, int Index>
lua_CFunction getComponent() {
    return method([](Vector& v) { return v[Index]; });
}

} // namespace

void lua_Ray__register() {
    const auto construct = [](const Vector3& origin, const Vector3& direction) { return Ray(origin, direction); };
    const Functions members = {
        {"getDirection", method([](Ray& ray) { return ray.getDirection(); })},
        {"getOrigin", method([](Ray& ray) { return ray.getOrigin(); })},
    };
    registerClass("Ray", members, function(construct), collect<Ray>, {});
}

void lua_Vector3__register() {
    // Vector3.new(1) leaves y and z empty and so gives (1, 0, 0).
    const auto construct = [](Component x, Component y, Component z) {
        return Vector3(x.value_or(0), y.value_or(0), z.value_or(0));
    };
    const Functions members = {
        {"x", getComponent<Vector3, 0>()},
        {"y", getComponent<Vector3, 1>()},
        {"z", getComponent<Vector3, 2>()},
    };
    registerClass("Vector3", members, function(construct), collect<Vector3>, {});
}

void lua_Vector4__register() {
    const auto construct = [](Component x, Component y, Component z, Component w) {
        return Vector4(x.value_or(0), y.value_or(0), z.value_or(0), w.value_or(0));
    };
    // The components are handlers in the metatable, so a script calls v:w(); plain v.w is the
    // function itself.
    const Functions members = {
        {"w", getComponent<Vector4, 3>()},
        {"x", getComponent<Vector4, 0>()},
        {"y", getComponent<Vector4, 1>()},
        {"z", getComponent<Vector4, 2>()},
    };
    registerClass("Vector4", members, function(construct), collect<Vector4>, {});
}

} // namespace gameplay
