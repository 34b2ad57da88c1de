#pragma once

#include <string>

namespace gameplay {

/// An OpenGL program, built from shader files. A stage may have several, which call each other's functions.
class ShaderProgram {
public:
    enum class Stage { Vertex, Fragment };

    ShaderProgram();
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// These throw `Error` with the compiler's or the linker's report.
    void addShader(Stage stage, const std::string& path);
    void link();

    void use() const;

    /// -1 if the shaders don't use such a uniform. OpenGL ignores writes to that location.
    int findUniform(const std::string& name) const;

private:
    unsigned handle_;
};

} // namespace gameplay
