#pragma once

#include "client/gui/kit/theme.h"
#include "client/gui/kit/widget.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/paint/shape.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::kit {

struct ButtonLook {
    std::string caption;
    std::string icon;  // before the caption, or alone
    Color color = theme::kNeutral;
    float textSize = 62;  // the button's own size follows from it, until it is given another
    bool isRound = false;
    bool hasIconAbove = false;  // for a face too narrow for the icon beside its caption
};

Widget<ui::Button> Button(SceneObject& parent, std::string name, const ButtonLook& look);

// The same, calling back when it is clicked for as long as it exists.
Widget<ui::Button> Button(SceneObject& parent, std::string name, const ButtonLook& look, std::function<void()> onClick);

// Makes any widget a button.
Widget<ui::Button> Tappable(SceneObject& widget, std::function<void()> onClick);

// The red cross on a panel's top right corner.
Widget<ui::Button> CloseButton(SceneObject& panel, std::string name, std::function<void()> onClick);

// The face of a button, for controls of other kinds.
ui::Shape ButtonShape(float radius = 36);

// Tabs share their strip evenly. The screen tells the chosen one from the others by the alpha of their images.
Widget<ui::Layout> TabStrip(SceneObject& parent, std::string name = "");
Widget<ui::Button> Tab(SceneObject& parent, std::string name, const ButtonLook& look, std::function<void()> onClick);

Widget<ui::InputField> TextField(SceneObject& parent, std::string name, std::string placeholder);
Widget<ui::Dropdown> Dropdown(SceneObject& parent, std::string name);

// These are placed as a whole; their name and main component are those of their number.
Widget<ui::Text> Counter(SceneObject& parent, std::string name, std::string_view icon);
Widget<ui::Text> Badge(SceneObject& parent, std::string name);

}  // namespace korvalen::kit
