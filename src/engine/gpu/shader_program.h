#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include <glm/fwd.hpp>

#include "engine/gpu/gpu_object.h"

namespace korvalen {

// A linked pair of GLSL ES 3.00 shaders. The sources leave out the version and the precision, and give each vertex
// input a `layout(location = N)`. Needs a context; throws std::runtime_error with the compiler's complaint.
class ShaderProgram {
public:
    // `prelude` is put before both sources.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});

    void Use() const;

    // Set a uniform of the program, which must be in use. `name` is a string literal; an unknown one is ignored.
    void Set(const char* name, float value) const;
    void Set(const char* name, const glm::vec2& value) const;
    void Set(const char* name, const glm::vec3& value) const;
    void Set(const char* name, const glm::vec4& value) const;
    void Set(const char* name, const glm::mat3& value) const;
    void Set(const char* name, const glm::mat4& value) const;

private:
    int Location(const char* name) const;

    GpuObject _program;
    mutable std::vector<std::pair<const char*, int>> _locations;
};

}  // namespace korvalen
