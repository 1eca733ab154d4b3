#pragma once

#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/text/rich_text.h"

namespace korvalen {

class Fonts;

struct PlacedGlyph {
    StyledCharacter character;
    Vec2 pen;  // on the baseline; from the box's lower left corner, y up
    float advance = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size{0};  // of all lines together
};

// Sets a text in a box. What neither wrapping, shrinking nor an ellipsis may take away overflows the box.
TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box);

// The room that a text takes at its full size, wrapping at `width` if its style lets it.
Vec2 MeasureText(Fonts& fonts, std::string_view text, const TextStyle& style, float width);

}  // namespace korvalen
