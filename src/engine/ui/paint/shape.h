#pragma once

#include <optional>

#include "engine/math/color.h"

namespace korvalen::ui {

// A corner radius that makes a pill of any box and a disc of a square one.
constexpr float kFullyRound = 1e6F;

// A rounded box, shaded from the one colour that it is drawn in. Lengths are in canvas units, and all but the shadow
// lie inside the box.
struct Shape {
    float radius = 0;

    // How much lighter the top is than the colour, and how much deeper the bottom, from 0 to 1.
    float gradient = 0;
    // With this, the colour is the top's and fades into this one.
    std::optional<Color> bottomColor;

    float lip = 0;    // the deeper edge below the face
    float gloss = 0;  // the opacity of the shine on the upper half
    float outline = 0;
    Color outlineColor = kBlack;
    float shadow = 0;  // how far it reaches

    float thickness = 0;  // of a hollow shape's wall; 0 is solid
    float softness = 0;   // how far in from the edge a glow fades out

    // Whether it covers its whole box and nothing else, as solidly as its colour does.
    bool IsSlab() const {
        const bool isPlain =
            radius == 0 && thickness == 0 && softness == 0 && shadow == 0 && gloss == 0 && outline == 0;
        return isPlain && (!bottomColor || bottomColor->a >= 1);
    }
};

// Lighter for a positive amount, deeper for a negative one. Opacity is kept.
Color Shade(const Color& color, float amount);

// How much of a picture or a shape shows.
struct Fill {
    enum class Direction { Rightward, Upward, Clockwise };  // a radial fill starts at the top

    Direction direction = Direction::Rightward;
    float amount = 1;
};

}  // namespace korvalen::ui
