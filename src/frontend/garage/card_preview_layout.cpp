/*
 * Builds the card preview and its animations. Build places a scaled copy of the card beside a
 * column of buttons, fills in the state, then moves the panel from the original card's position to
 * the centre. Celebrate plays after an upgrade. Both closing controls destroy the root, which
 * takes the whole preview with it.
 */
#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget_tweens.h"
#include "frontend/economy/item_look.h"
#include "frontend/garage/card.h"
#include "frontend/garage/card_preview.h"
#include "frontend/garage/cards_handler.h"
#include "profile/catalogue/korvalen_product.h"

namespace korvalen {

using namespace kit;

namespace {

// The enlarged card is 568.4 by 725, which fits the panel of 1260 by 820 and ends at 612.4, short
// of the column at 660.
constexpr float kCardScale = 1.45F;
constexpr float kGrowSeconds = 0.3F;

}  // namespace

CardPreview& CardPreview::Build(SceneObject& parent, const Card& original, CardsHandler& cards) {
    const KorvalenProduct& item = original.linkedProduct;
    SceneObject& root = Group(parent, "ignore_object");
    auto& preview = root.Add<CardPreview>(cards);
    const auto close = [&root] { root.Destroy(); };
    Tappable(Dimmer(root), close)->sinks = false;

    // BlockPointer keeps taps on the panel from reaching the dimmer behind it, which would close
    // the preview.
    const Widget background = Panel(root, "card_background").At(kCenter).Size(1260, 820).BlockPointer();
    const Widget place = Group(background).At(kLeft, {44, 4}).Size(Card::kSize.x * kCardScale, 0);
    preview._card = Card::Build(place, item, cards.GetCollection());
    preview._card->Object().SetLocalScale(kCardScale);

    const Widget column = Column(Group(background).Inset({660, 60, 52, 60}), {.spacing = 36});
    Heading(column, "", NameOf(item.rarity), {.size = 76, .color = ColorOf(item.rarity).Lighter(0.2F)}).Height(100);
    preview.BuildButtons(column);
    CloseButton(background, "cardClose_Button", close);
    // The buttons must exist by now, since SetDisplay switches them on and off.
    preview.SetDisplay();

    background.GetRect().SetScreenPosition(ui::RectOf(original.Object()).ScreenPosition());
    // 1 / 1.45 cancels the card's own scale, so the copy starts at the size of the original.
    background.Object().SetLocalScale(1 / kCardScale);
    tween::AnchoredPosition(background.GetRect(), Vec2(0), kGrowSeconds).SetEase(Ease::OutCubic);
    tween::Scale(background, 1.1F, kGrowSeconds).SetEase(Ease::OutBack);
    return preview;
}

void CardPreview::BuildButtons(SceneObject& column) {
    const Widget upgrade = Patch(column, "upgradeButton", theme::kMain, ButtonShape()).Height(230);
    Heading(upgrade, "", "Upgrade", {70}).AlongTop(90, 22);
    _upgradePriceText = *Amount(upgrade, "", "coin", 64).At(kBottom, {0, 32});
    _upgradeButton = Tappable(upgrade, [this] { OnUpgradeButtonPressed(); });

    // As high as the upgrade button, so the buttons below stay put when one gives way to the
    // other.
    _hintText = Paragraph(column, "", "To upgrade it, find more of its cards in chests.",
                          {.size = 48, .color = theme::kMutedText})
                    .Height(230);
    // SetDisplay shows either this or the unequip button, never both. The width of 548 is what the
    // column has: 1260 - 660 - 52.
    _equipButton =
        Button(column, "equipButton", {.caption = "Equip", .icon = "check", .color = theme::kConfirm}, [this] {
            OnEquipButtonPressed();
        }).Size(548, 160);
    _unequipButton = Button(column, "unequipButton", {.caption = "Unequip", .color = theme::kCancel}, [this] {
                         OnUnEquipButtonPressed();
                     }).Size(548, 160);
}

void CardPreview::Celebrate() {
    SceneObject& card = _card->Object();
    // An earlier celebration may still be running, and its tween would go on writing the scale
    // that is set next.
    GetScene().GetTweens().Kill(card);
    // Jumps to 1.45 * 1.15 = 1.6675, from which the tween springs back to the resting scale.
    card.SetLocalScale(kCardScale * 1.15F);
    tween::Scale(card, kCardScale, 0.7F).SetEase(Ease::OutElastic);

    const Widget flash = Rays(card, theme::kMain.Lighter(0.5F), 500);
    tween::Scale(flash, 2.6F, 0.7F);
    // The flash is made anew for each upgrade, so it has to be removed once it has faded.
    tween::Fade(*flash, 0, 0.7F).SetEase(Ease::InQuad).OnComplete([flash] { flash.Object().Destroy(); });
}

}  // namespace korvalen
