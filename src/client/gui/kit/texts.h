#pragma once

#include "client/gui/kit/theme.h"
#include "client/gui/kit/widget.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::kit {

struct TextLook {
    float size = theme::kBodyText;
    Align align = Align::Center;
    Color color = kWhite;
    bool isRich = false;  // never for what a player wrote
};

// One line, which shrinks and then ends in an ellipsis when it is too long.
Widget<ui::Text> Label(SceneObject& parent, std::string name, std::string text, const TextLook& look = {});

// Likewise, in the black weight with an outline: for titles, numbers and captions.
Widget<ui::Text> Heading(SceneObject& parent, std::string name, std::string text,
                         const TextLook& look = {theme::kHeadingText});

// Wraps onto further lines.
Widget<ui::Text> Paragraph(SceneObject& parent, std::string name, std::string text, const TextLook& look = {});

}  // namespace korvalen::kit
