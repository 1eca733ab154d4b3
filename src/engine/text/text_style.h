#pragma once

#include "engine/math/color.h"

namespace korvalen {

enum class FontWeight { Bold, Black };

// Where something sits in the room it has: from the left, or from the top.
enum class Align { Start, Center, End };

constexpr float FractionOf(Align align) {
    return 0.5F * static_cast<float>(align);
}

// How a text looks and how it is fitted into its box. Sizes are in the units of that box.
struct TextStyle {
    float size = 48;
    FontWeight weight = FontWeight::Bold;
    Align horizontal = Align::Center;
    Align vertical = Align::Center;

    // Both are fractions of the size. The shadow is the outline once more, further down.
    float outline = 0;
    float shadow = 0;
    Color outlineColor = kBlack;

    // A text that is too large wraps, then shrinks to this fraction of its size, then ends in an ellipsis.
    bool wraps = false;
    float smallestScale = 1;
    bool hasEllipsis = false;

    // Whether <color=…>, <size=…> and <b> are tags. Never set for a text that a player wrote.
    bool isRich = false;
    // The units that one point of a <size=…> tag stands for.
    float pointSize = 1;
};

}  // namespace korvalen
