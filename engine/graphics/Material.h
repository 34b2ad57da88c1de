#pragma once

#include "core/Math.h"
#include "core/Ref.h"
#include "graphics/ShaderProgram.h"

#include <map>
#include <string>

namespace gameplay {

/// The shaders that a material file names, and the values of their uniforms.
class Material : public Ref {
public:
    /// Sets a `vec4` uniform, for every model with this material. A name that the shaders don't use is ignored.
    void setVector4(const std::string& name, const Vector4& value);

    /// Puts the shaders in use, with the uniforms that the engine supplies.
    void bind(const Matrix& world, const Matrix& viewProjection, const Vector3& cameraPosition) const;

private:
    friend class MaterialCache;

    explicit Material(const std::string& path);

    ShaderProgram program_;
    int worldMatrix_;
    int viewProjectionMatrix_;
    int cameraPosition_;
};

/// Reads and compiles each material file once.
class MaterialCache {
public:
    /// Throws `Error` if the file or one of its shaders is missing or wrong.
    Material* get(const std::string& path);

private:
    std::map<std::string, RefPtr<Material>> materials_;
};

} // namespace gameplay
