/*
 * Compiles shader files into an OpenGL program and links it. Call addShader for each file, then
 * link, and only then use or findUniform. Compiling and linking report failure by throwing an
 * Error with the driver's log.
 */
#include "graphics/ShaderProgram.h"

#include "core/Error.h"
#include "core/Text.h"
#include "graphics/VertexFormat.h"

#include <GL/glew.h>

namespace gameplay {
namespace {

/// The start of a shader's or a program's log.
std::string reportOf(GLuint object, PFNGLGETSHADERINFOLOGPROC getLog) {
    // A longer log is cut to fit, with its closing zero. Shader and program logs are fetched by
    // functions of the same signature, so one pointer type serves both.
    std::array<char, 4096> log{};
    getLog(object, log.size(), nullptr, log.data());
    return trim(log.data());
}

} // namespace

ShaderProgram::ShaderProgram() : handle_(glCreateProgram()) {}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(handle_);
}

void ShaderProgram::addShader(Stage stage, const std::string& path) {
    const std::string source = readTextFile(path);
    const char* const text = source.c_str();
    const GLuint shader = glCreateShader(stage == Stage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
    glAttachShader(handle_, shader);
    glDeleteShader(shader); // It now lasts exactly as long as the program.
    // OpenGL copies the text during this call, so source may go out of scope afterwards.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw Error("The shader '" + path + "' doesn't compile. Correct the lines named here:\n" +
                    reportOf(shader, glGetShaderInfoLog));
}

void ShaderProgram::link() {
    // Bound locations take effect at the next link, so this has to come before it. They make a
    // usage's number its location in every program, as Mesh expects.
    for (GLuint usage = 0; usage < VertexFormat::attributeNames.size(); ++usage)
        glBindAttribLocation(handle_, usage, VertexFormat::attributeNames[usage]);
    glLinkProgram(handle_);

    GLint linked = GL_FALSE;
    glGetProgramiv(handle_, GL_LINK_STATUS, &linked);
    if (!linked)
        throw Error("The shaders don't link. Make them agree on this:\n" + reportOf(handle_, glGetProgramInfoLog));
}

void ShaderProgram::use() const {
    glUseProgram(handle_);
}

int ShaderProgram::findUniform(const std::string& name) const {
    // Gives -1 for a name that isn't in use, and glUniform calls ignore that location.
    return glGetUniformLocation(handle_, name.c_str());
}

} // namespace gameplay
