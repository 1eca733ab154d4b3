/*
 * Supplies the small visual pieces that the garage and other screens share: rarity colours and
 * names, item pictures, card frames, rays, amounts, prices and section headings. The functions
 * keep no state; they either build widgets under the parent they are given or update a widget that
 * already exists.
 */
#include "frontend/economy/item_look.h"

#include "client/gui/kit/kit.h"
#include "profile/catalogue/korvalen_product.h"

namespace korvalen {

using namespace kit;

// The enum's value is the index, so the order here has to match Rarity and the names in NameOf.
// Value 2, for example, gives the third colour and "Epic". A new rarity needs an entry in both
// tables.
Color ColorOf(Rarity rarity) {
    constexpr Color kColors[] = {Color::Rgb(0x3E9BF0), Color::Rgb(0xFF8A2B), Color::Rgb(0xA94BF5),
                                 Color::Rgb(0xF5B912)};
    return kColors[static_cast<size_t>(rarity)];
}

const char* NameOf(Rarity rarity) {
    constexpr const char* kNames[] = {"Common", "Rare", "Epic", "Legendary"};
    return kNames[static_cast<size_t>(rarity)];
}

void ShowItem(ui::Image& image, const KorvalenProduct& item) {
    if (item.icon.empty()) return ShowModelPortrait(image, item.prefab);
    image.SetPicture(item.icon);
}

Widget<ui::Image> CardFrame(SceneObject& parent, std::string name, const Color& color) {
    return Patch(parent, std::move(name), color,
                 {.radius = 36, .gradient = 0.25F, .lip = 10, .outline = 6, .outlineColor = theme::kInk});
}

Widget<ui::Image> Rays(SceneObject& parent, const Color& color, float diameter) {
    const Widget rays = Picture(parent, "", "effects/sprites/rays.svg").Size(diameter);
    rays->SetColor(color);
    rays.With<Spin>(-14.0F);
    return rays;
}

Widget<ui::Text> Amount(SceneObject& parent, std::string name, std::string_view icon, float textSize) {
    // Sizes follow the text: at 32 the row is 41.6 high, with an icon of 36.8 and a gap of 4.8.
    const Widget row = Row(Group(parent).FitWidth().Height(textSize * 1.3F), {.spacing = textSize * 0.15F});
    Icon(row, icon).Size(textSize * 1.15F);
    return {row, *Heading(row, std::move(name), "", {textSize}).FitWidth()};
}

// The colour follows the flag alone; the price is not compared with a balance here.
void ShowPrice(ui::Text& text, int price, bool isAffordable) {
    text.SetText(std::to_string(price));
    text.SetColor(isAffordable ? kWhite : theme::kCancel);
}

Widget<> SectionHeading(SceneObject& column, std::string title) {
    const Widget line = Row(Group(column).Height(76), {.padding = {8, 0, 8, 0}});
    Heading(line, "", std::move(title), {58}).FitWidth();
    Patch(line, "", kWhite.WithAlpha(0.18F), {.radius = ui::kFullyRound}).Height(8);
    return AsWidget(line);
}

}  // namespace korvalen
