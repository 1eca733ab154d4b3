#pragma once

#include <string>

#include "engine/math/color.h"

namespace korvalen {

class DataNode;

enum class Shading {
    Matte,   // lit at the corners only, and so the cheapest over a large area
    Glossy,  // with a highlight, a rim light and the sky's reflection
    Unlit,
};

// How a surface looks. A plain value: every renderer has its own copies.
struct Material {
    std::string name;
    Color color{1, 1, 1, 1};  // see-through when its alpha is below 1
    Shading shading = Shading::Matte;

    // Strengths from 0 to 1, for glossy surfaces.
    float highlight = 0.7F;
    float reflection = 0.25F;
    float rim = 0.3F;

    std::string texture;   // an SVG asset that multiplies the colour; it repeats
    bool blended = false;  // the texture or the mesh's tints have see-through parts
    bool glows = false;    // adds its light to what is behind it
    bool sticker = false;  // blended, and not drawn until it has a texture, which does not repeat
    bool twoSided = false;
};

// Leaves alone what the node does not mention.
void Read(const DataNode& node, Material& material);

}  // namespace korvalen
