#pragma once

#include <string_view>

#include "client/gui/kit/widget.h"
#include "engine/math/color.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

// What the garage, the chests and the store have in common to the eye.
namespace korvalen {

enum class Rarity;
struct KorvalenProduct;

Color ColorOf(Rarity rarity);
const char* NameOf(Rarity rarity);

// The item's icon or, lacking one, a portrait of its model.
void ShowItem(ui::Image& image, const KorvalenProduct& item);

kit::Widget<ui::Image> CardFrame(SceneObject& parent, std::string name, const Color& color);

// A slowly turning sunburst.
kit::Widget<ui::Image> Rays(SceneObject& parent, const Color& color, float diameter);

// An icon and a number, as wide as the two. It is placed as a whole; its name and main component are the number's.
kit::Widget<ui::Text> Amount(SceneObject& parent, std::string name, std::string_view icon, float textSize);

// In red when the player cannot pay it.
void ShowPrice(ui::Text& text, int price, bool isAffordable);

// The line that heads a section of a list.
kit::Widget<> SectionHeading(SceneObject& column, std::string title);

}  // namespace korvalen
