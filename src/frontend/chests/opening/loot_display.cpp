/*
 * Draws an entry of loot as a card, or as a banner for a new car, and animates the card's flight
 * out of the chest. LookOf first turns the loot into a name, kind, colour and picture, which card
 * and banner share. Build leaves the card face up, as the summary needs it; Throw swaps it to its
 * back and turns it over in flight.
 */
#include "frontend/chests/opening/loot_display.h"

#include <fmt/core.h>

#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget_tweens.h"
#include "frontend/economy/item_look.h"
#include "profile/catalogue/catalogue.h"
#include "profile/loot/loot.h"

namespace korvalen {

using namespace kit;

namespace {

// What the card's window shows comes from either picture or item: coins, gems and unknown loot
// have a picture, while a product leaves it empty and is drawn from item by ShowItem.
struct LootLook {
    std::string name;
    std::string kind;
    Color color = theme::kRaised;
    std::string picture;
    const KorvalenProduct* item = nullptr;
};

LootLook LookOf(const Loot& loot, Scene& scene) {
    if (loot.ID == Loot::kCoin) return {"Coin", "", Color::Rgb(0xF0A818), "store/coins_stack.svg"};
    if (loot.ID == Loot::kGem) return {"Gem", "", Color::Rgb(0x1FB884), "store/gems_handful.svg"};
    const KorvalenProduct* item = scene.Services().Get<const Catalogue>().Find(loot.ItemID());
    if (!item) return {.name = "undefined", .picture = IconAsset("cards")};
    // The leading space separates the word from the rarity before it. IsNewCar is asked first,
    // because the car itself and cards for a car are both of type Car.
    const char* kind = loot.IsNewCar() ? " car" : item->type == KorvalenProductType::Car ? " car cards" : " cards";
    return {item->displayName, NameOf(item->rarity) + std::string(kind), ColorOf(item->rarity), "", item};
}

// A new car shows a word instead of its count. For the rest the markup makes the x smaller than
// the number, which is why the text is rich.
SceneObject& BuildCount(SceneObject& place, const ReturnLoot& entry) {
    const bool isNew = entry.loot.IsNewCar();
    const Widget count = Heading(place, "countText", isNew ? "New" : fmt::format("<size=11>x</size>{}", entry.count),
                                 {.size = 110, .color = isNew ? theme::kMain : kWhite, .isRich = true});
    TextStyle style = count->Style();
    style.pointSize = 6.5F;
    count->SetStyle(style);
    return count;
}

}  // namespace

LootDisplay& LootDisplay::Build(SceneObject& parent, const ReturnLoot& entry) {
    const LootLook look = LookOf(entry.loot, parent.GetScene());
    const Widget root = Group(parent, "loot_" + entry.loot.ID).At(kCenter).Size(kSize.x, kSize.y);
    LootDisplay& display = *root.With<LootDisplay>();
    // Stay hidden until Throw turns the card over, so the faces in the summary have none.
    display._rays = Rays(root, look.color.Lighter(0.4F), 1300).Hidden();

    const Widget front = CardFrame(root, "front", look.color);
    display._front = front;
    Heading(front, "nameText", look.name, {66}).Inset({24, 0, 24, 0}).AlongTop(90, 14);
    const Widget inside = Patch(front, "", theme::kPanel, {.radius = 24}).Inset({20, 108, 20, 28});
    // The kind's label starts at 334, just below a window of 330. Without a kind, as for coins,
    // the window takes that room as well.
    const Widget window =
        Patch(inside, "", look.color.Lighter(0.55F), {.radius = 24, .bottomColor = look.color.Darker(0.25F)})
            .AlongTop(look.kind.empty() ? 370 : 330);
    const Widget icon = Picture(window, "icon", look.picture).Inset(14);
    if (look.item) ShowItem(*icon, *look.item);
    Label(inside, "", look.kind, {.size = 38, .color = look.color.Lighter(0.45F)}).AlongTop(54, 334);
    display._count = BuildCount(Group(front).AlongBottom(140, 18), entry);

    const Widget back = CardFrame(root, "back", theme::kRaised).Hidden();
    Icon(Patch(back, "", theme::kPanel, {.radius = 24}).Inset(28), "star").Size(260);
    display._back = back;
    return display;
}

// Rises for 0.26 s, narrows for 0.09 s and widens again for 0.27 s, 0.62 s in all. The next tap
// counts about 0.48 s after the card appears, so it can clear a card that is already face up but
// still settling.
void LootDisplay::Throw() {
    static constexpr float kRiseSeconds = 0.26F, kHalfTurnSeconds = 0.09F;
    _front->SetActive(false);
    _back->SetActive(true);
    // The flight ends at local height 0 and scale 1 whatever was set before, so a card given a
    // scale of its own, as in the summary, must not be thrown.
    Object().SetLocalPosition({0, -560, 0});
    Object().SetLocalScale(0.15F);

    // Runs when the card is down to 2% of its width, as if seen edge-on, so the change of sides
    // does not show.
    const auto turnOver = [this] {
        _back->SetActive(false);
        _front->SetActive(true);
        _rays->SetActive(true);
        _count->Add<PopIn>(kHalfTurnSeconds);
    };
    GetScene()
        .GetTweens()
        .NewSequence(*this)
        .Append(tween::MoveLocalY(Object(), 0, kRiseSeconds).SetEase(Ease::OutCubic))
        .Join(tween::Scale(Object(), 0.9F, kRiseSeconds))
        .Append(tween::Scale(Object(), {0.02F, 1.1F, 1}, kHalfTurnSeconds).SetEase(Ease::InQuad))
        .AppendCallback(turnOver)
        .Append(tween::Scale(Object(), 1, 3 * kHalfTurnSeconds).SetEase(Ease::OutBack));
}

// Goes under the same parent as the thrown cards, so ClearEntry removes it in the same way.
void BuildNewCarBanner(SceneObject& parent, const ReturnLoot& entry) {
    const LootLook look = LookOf(entry.loot, parent.GetScene());
    const Widget banner = Column(Group(parent).At(kCenter, {0, 190}).Size(1600, 340).With<PopIn>(0.2F), {.spacing = 0});
    Heading(banner, "", "New car!", {.size = 90, .color = theme::kMain}).Height(110);
    Heading(banner, "nameText", look.name, {150}).Height(170);
    Heading(banner, "", look.kind, {.size = 56, .color = look.color.Lighter(0.35F)}).Height(70);
}

}  // namespace korvalen
