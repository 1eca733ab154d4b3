#pragma once

#include <glm/fwd.hpp>

#include "engine/gpu/bitmap.h"

namespace korvalen {

// How triangles land on what is there. The default suits flat drawing with premultiplied alpha.
struct DrawState {
    bool blend = true;
    bool testDepth = false;
    bool writeDepth = false;
    bool cullBackFaces = false;  // a front face runs clockwise on screen

    bool operator==(const DrawState&) const = default;
};

void Apply(const DrawState& state);

// Fills the place that is drawn to with a premultiplied colour, and empties its depth.
void ClearTarget(const glm::vec4& color);

// Confines drawing to a rectangle whose bottom left corner is (x, y), in pixels from the bottom left.
void SetScissor(int x, int y, PixelSize size);
void ClearScissor();

}  // namespace korvalen
