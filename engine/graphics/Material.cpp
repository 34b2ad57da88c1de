/*
 * Builds a shader program from the 'material' block of a file and sets its uniforms. The
 * constructor adds the vertex and fragment shaders, links them, and only then looks up the
 * uniforms that bind fills for each draw. MaterialCache keeps one Material for each normalised
 * path.
 */
#include "graphics/Material.h"

#include "core/Error.h"
#include "core/Properties.h"
#include "core/Text.h"

#include <GL/glew.h>
#include <glm/gtc/type_ptr.hpp>

#include <sstream>

namespace gameplay {
namespace {

/// Adds the files that `key` lists, separated by commas.
void addShaders(ShaderProgram& program, ShaderProgram::Stage stage, const Properties& block, const std::string& key) {
    std::istringstream files(block.getString(key, ""));
    // A missing key and an empty value end up here alike.
    if (files.str().empty())
        throw Error("Add the line '" + key + " = FILE' to a block named 'material'.");
    for (std::string file; std::getline(files, file, ',');)
        program.addShader(stage, trim(file));
}

} // namespace

Material::Material(const std::string& path) {
    const Properties block = Properties::load(path).getNamespace("material");
    try {
        addShaders(program_, ShaderProgram::Stage::Vertex, block, "vertexShader");
        addShaders(program_, ShaderProgram::Stage::Fragment, block, "fragmentShader");
        program_.link();
    } catch (const Error& error) {
        // Puts the material's path in front, since errors from the shaders don't name it.
        throw Error(path + ": " + error.what());
    }
    worldMatrix_ = program_.findUniform("u_worldMatrix");
    viewProjectionMatrix_ = program_.findUniform("u_viewProjectionMatrix");
    cameraPosition_ = program_.findUniform("u_cameraPosition");
}

void Material::setVector4(const std::string& name, const Vector4& value) {
    // glUniform calls act on the program in use, so this has to come first.
    program_.use();
    glUniform4fv(program_.findUniform(name), 1, glm::value_ptr(value));
}

void Material::bind(const Matrix& world, const Matrix& viewProjection, const Vector3& cameraPosition) const {
    program_.use();
    glUniformMatrix4fv(worldMatrix_, 1, GL_FALSE, glm::value_ptr(world));
    glUniformMatrix4fv(viewProjectionMatrix_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(cameraPosition_, 1, glm::value_ptr(cameraPosition));
}

Material* MaterialCache::get(const std::string& path) {
    // The lookup adds a null entry for a new path. If the constructor throws, the entry stays null
    // and the next call tries again. The cache keeps its reference, so the returned pointer isn't
    // the caller's to release.
    RefPtr<Material>& material = materials_[normalisePath(path)];
    if (!material)
        material = RefPtr<Material>::adopt(new Material(path));
    return material.get();
}

} // namespace gameplay
