#pragma once

#include <array>
#include <optional>

#include "engine/gpu/shader_program.h"
#include "engine/render/material.h"

namespace korvalen {

// The renderer's programs, each compiled when it is first needed.
class ShaderSet {
public:
    const ShaderProgram& ForSurfaces(Shading shading, bool textured);
    const ShaderProgram& ForSprites(bool textured);
    const ShaderProgram& ForEdgeSmoothing();

private:
    using PlainAndTextured = std::array<std::optional<ShaderProgram>, 2>;

    std::array<PlainAndTextured, 3> _surfaces;
    PlainAndTextured _sprites;
    std::optional<ShaderProgram> _edgeSmoothing;
};

}  // namespace korvalen
