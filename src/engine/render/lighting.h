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
    Vec2 glowCentre{0.5F, 0.5F};  // 0 to 1 from the lower left
    float glowRadius = 0.7F;      // in heights of the screen
    std::string picture;          // an SVG asset that covers the screen, on top of the rest; may be empty
};

// The light and the air of a place. The defaults are those of a bright studio.
struct Lighting {
    Vec3 towardSun{-0.45F, 0.8F, -0.4F};
    Color sun{0.52F, 0.49F, 0.42F, 1};
    Color ambientAbove{0.62F, 0.66F, 0.74F, 1};
    Color ambientBelow{0.42F, 0.42F, 0.48F, 1};

    // The sky, which glossy surfaces also reflect.
    Color zenith{0.17F, 0.47F, 0.95F, 1};
    Color horizon{0.78F, 0.91F, 1, 1};
    Color ground{0.16F, 0.2F, 0.3F, 1};

    // Between these distances things fade into the horizon's colour.
    float hazeStart = 200;
    float hazeEnd = 1500;

    std::optional<Backdrop> backdrop;
};

// Both leave alone what the node does not mention.
void Read(const DataNode& node, Backdrop& backdrop);
void Read(const DataNode& node, Lighting& lighting);

}  // namespace korvalen
