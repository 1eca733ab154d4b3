#pragma once

#include "client/gui/kit/theme.h"
#include "client/gui/kit/widget.h"
#include "engine/ui/widgets/image.h"

namespace korvalen::kit {

// The asset of an icon: "coin" is "icons/coin.svg".
std::string IconAsset(std::string_view icon);

Widget<ui::Image> Picture(SceneObject& parent, std::string name, std::string asset);
Widget<ui::Image> Icon(SceneObject& parent, std::string_view icon);

// Any rounded box, disc, ring or glow.
Widget<ui::Image> Patch(SceneObject& parent, std::string name, const Color& color, const ui::Shape& shape = {});

// A blurred disc of light.
Widget<ui::Image> Glow(SceneObject& parent, const Color& color, float diameter);

// These are placed as a whole; their name and main component are those of the part that fills, which starts empty.
Widget<ui::Image> ProgressBar(SceneObject& parent, std::string name, const Color& color);
Widget<ui::Image> RingGauge(SceneObject& parent, std::string name, const Color& color, float thickness);

// Turns for as long as it is shown.
Widget<ui::Image> Spinner(SceneObject& parent);

}  // namespace korvalen::kit
