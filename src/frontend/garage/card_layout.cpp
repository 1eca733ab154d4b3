/*
 * Builds the widgets of a garage card and stores handles to those that change later. Build makes
 * the frame, the picture and the footer, adds the level, price and statistics for cars, and
 * finishes with SetDisplay to fill in the values. Positions are fixed numbers that depend on
 * Card::kSize and on one another.
 */
#include "client/gui/kit/kit.h"
#include "frontend/economy/item_look.h"
#include "frontend/garage/card.h"
#include "frontend/garage/stat_display.h"
#include "profile/catalogue/korvalen_product.h"

namespace korvalen {

using namespace kit;

Card& Card::Build(SceneObject& parent, const KorvalenProduct& product, Collection& collection) {
    const bool isCar = product.type == KorvalenProductType::Car;
    const Widget frame = CardFrame(parent, product.ID, ColorOf(product.rarity)).Size(kSize.x, kSize.y);
    Card& card = *frame.With<Card>(product, collection);
    // The bottom inset is 500 - 76 = 424, which leaves a title strip from 12 to 76, just above the
    // inner panel at 78.
    Heading(frame, "displayText", product.displayName, {48}).Inset({24, 12, 24, kSize.y - 76});

    const Widget inside = Patch(frame, "", theme::kPanel, {.radius = 24}).Inset({16, 78, 16, 24});
    // A car's picture is shorter, to leave room for the two statistics under it.
    const Widget window = Group(inside).AlongTop(isCar ? 236 : 320);
    card.BuildPicture(window);

    const Widget footer = Group(inside).Inset({12, 0, 12, 0}).AlongBottom(54, 12);
    Label(footer, "", NameOf(product.rarity), {.size = 36, .color = ColorOf(product.rarity).Lighter(0.35F)});
    const Widget cards = ProgressBar(footer, "cardsFiller", theme::kHomeTeam);
    Icon(cards, "cards").At(kLeft, {-6, 2}).Size(66);
    // Both handles refer to the same bar: one hides it, the other fills it.
    card._cardsHolder = cards;
    card._cardsFiller = cards;
    card._totalcardsDisplayText = Heading(cards, "totalcardsDisplayText", "", {36});

    if (isCar) card.BuildCarDetails(window);
    // This comes last because it writes through the handles set above, including the car-only
    // ones.
    card.SetDisplay();
    return card;
}

void Card::BuildPicture(SceneObject& window) {
    const Color color = ColorOf(linkedProduct.rarity);
    Patch(window, "", color.Lighter(0.45F), {.radius = 24, .bottomColor = color.Darker(0.3F)});
    if (linkedProduct.type == KorvalenProductType::Car) {
        // The rays are 460 across and the window is 392 - 2 * 16 = 360 wide, so the mask trims
        // them.
        _glint = Rays(Group(window, "glint").Inset(6).With<ui::Mask>(), kWhite.WithAlpha(0.7F), 460);
    }

    const Widget picture = Picture(window, "displayImage", "").Inset(linkedProduct.icon.empty() ? 4 : 36);
    ShowItem(*picture, linkedProduct);
    _displayImage = picture;
    _lockedImage = Icon(window, "lock").At(kTopRight, {-8, -8}).Size(84);

    const Widget tick = Patch(window, "check_mark", theme::kConfirm, ButtonShape(ui::kFullyRound));
    Icon(tick.At(kTopRight, {-6, -6}).Size(78), "check").Inset({14, 10, 14, 20});
    _check_mark = tick;
}

void Card::BuildCarDetails(SceneObject& window) {
    const auto tag = [&window](Vec2 corner) {
        const Widget pill = Patch(window, "", theme::kInk.WithAlpha(0.8F), {.radius = 18});
        // The offset points inwards: -6 moves a tag left from a right-hand corner, 6 moves it
        // right from a left-hand one.
        return Row(pill.At(corner, {corner.x > 0 ? -6 : 6, 6}).Height(48).FitWidth(), {.padding = {12, 0, 12, 0}});
    };
    _levelText = Heading(tag(kBottomLeft), "levelText", "", {32}).FitWidth();
    _coinsCostHolder = tag(kBottomRight);
    _coinsCostDisplayText = *Amount(*_coinsCostHolder, "coinsCostDisplayText", "coin", 32);
    _upgrade_available = Icon(window, "upgrade").At(kTopLeft, {6, -6}).Size(84).With<Pulse>();

    // These hang on the window's parent, below the picture. That panel is 500 - 78 - 24 = 398
    // high, so the column gets 398 - 242 - 70 = 86, between the picture's end at 236 and the
    // footer, whose top is 66 from the bottom.
    const Widget stats = Column(Group(*window.Parent()).Inset({12, 242, 14, 70}), {.spacing = 0});
    _speedDisplay = StatDisplay::Build(stats, "speed", theme::kHomeTeam);
    _powerDisplay = StatDisplay::Build(stats, "dash", theme::kAwayTeam);
}

}  // namespace korvalen
