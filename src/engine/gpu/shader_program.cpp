/*
 * Compiles two shader sources into a program and sets its uniforms by name. The constructor
 * attaches both stages, then links them, and throws with the driver's log if compiling or linking
 * fails. Set writes to whichever program is in use, so Use comes first. Location asks the driver
 * once for each name pointer and keeps the answer.
 */
#include "engine/gpu/shader_program.h"

#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <glm/gtc/type_ptr.hpp>

namespace korvalen {
namespace {

constexpr GLsizei kLongestComplaint = 2048;

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", prelude, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on while it is attached

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char complaint[kLongestComplaint] = {};
    glGetShaderInfoLog(shader, kLongestComplaint, nullptr, complaint);
    // The caller's GpuObject deletes the program as the exception unwinds, and the attached shader
    // goes with it.
    throw std::runtime_error(fmt::format("cannot compile a shader: {}", complaint));
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : _program(GpuObject::Kind::Program) {
    Attach(_program.Name(), GL_VERTEX_SHADER, prelude, vertexSource);
    Attach(_program.Name(), GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(_program.Name());

    GLint linked = GL_FALSE;
    glGetProgramiv(_program.Name(), GL_LINK_STATUS, &linked);
    if (linked) return;
    char complaint[kLongestComplaint] = {};
    glGetProgramInfoLog(_program.Name(), kLongestComplaint, nullptr, complaint);
    throw std::runtime_error(fmt::format("cannot link a shader: {}", complaint));
}

void ShaderProgram::Use() const {
    glUseProgram(_program.Name());
}

void ShaderProgram::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

void ShaderProgram::Set(const char* name, const glm::vec2& value) const {
    glUniform2f(Location(name), value.x, value.y);
}

void ShaderProgram::Set(const char* name, const glm::vec3& value) const {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void ShaderProgram::Set(const char* name, const glm::vec4& value) const {
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}

void ShaderProgram::Set(const char* name, const glm::mat3& value) const {
    // glm stores matrices by column, as GL expects, so nothing is transposed.
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* name, const glm::mat4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

int ShaderProgram::Location(const char* name) const {
    for (const auto& [known, location] : _locations) {
        // Compares pointers, not text: the same name at another address only adds a second entry.
        if (known == name) return location;
    }
    // An unknown name gives -1, which is kept as well and which glUniform ignores.
    return _locations.emplace_back(name, glGetUniformLocation(_program.Name(), name)).second;
}

}  // namespace korvalen
