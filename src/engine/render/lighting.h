#pragma once

#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace korvalen {

class DataNode;

// A flat picture that stands in for the sky, whichever way the camera looks.
struct Backdrop {
    Color top, bottom;
    Color glow{1, 1, 1, 0};       // a soft round light, as strong as its alpha
    Vec2 glowCentre{0.5f, 0.5f};  // 0 to 1 from the lower left
    float glowRadius = 0.7f;      // in heights of the screen
    std::string picture;          // an SVG asset that covers the screen, on top of the rest; may be empty
};

// The light and the air of a place. The defaults are those of a bright studio.
struct Lighting {
    Vec3 towardSun{-0.45f, 0.8f, -0.4f};
    Color sun{0.52f, 0.49f, 0.42f, 1};
    Color ambientAbove{0.62f, 0.66f, 0.74f, 1};
    Color ambientBelow{0.42f, 0.42f, 0.48f, 1};

    // The sky, which glossy surfaces also reflect.
    Color zenith{0.17f, 0.47f, 0.95f, 1};
    Color horizon{0.78f, 0.91f, 1, 1};
    Color ground{0.16f, 0.2f, 0.3f, 1};

    // Between these distances things fade into the horizon's colour.
    float hazeStart = 200;
    float hazeEnd = 1500;

    std::optional<Backdrop> backdrop;
};

// Both leave alone what the node does not mention.
void Read(const DataNode& node, Backdrop& backdrop);
void Read(const DataNode& node, Lighting& lighting);

}  // namespace korvalen
