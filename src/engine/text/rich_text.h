#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace korvalen {

struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    FontWeight weight = FontWeight::Bold;
    std::optional<Color> color;  // empty for the colour of the text as a whole
};

// The characters of a UTF-8 text. In a rich style, <color=name or #RRGGBB[AA]>, <size=points> and <b> hold until their
// closing tags; anything else between angle brackets is ordinary text.
std::vector<StyledCharacter> StyleCharacters(std::string_view text, const TextStyle& style);

}  // namespace korvalen
