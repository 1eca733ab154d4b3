/*
 * Builds the five tabs and shows which one is chosen. A press only calls onPressed with the tab.
 * The look changes when the owner calls Highlight, which first puts all tabs back to rest and then
 * enlarges one.
 */
#include "frontend/menu/widgets/bottom_bar.h"

#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widget_tweens.h"

namespace korvalen {

using namespace kit;

namespace {

// The row is offset by 200 - 300 = -100, so a resting tab ends level with the top of the bar, and
// the chosen one, at 325, stands 25 above it.
constexpr float kTabSize = 300;
constexpr float kChosenTabSize = 325;

struct TabLook {
    const char* icon;
    const char* caption;
};

// In the order of MenuTab, since the index is cast to it. The icon name also makes the object
// name, such as "store_Button".
constexpr std::array<TabLook, kMenuTabCount> kTabs{
    {{"store", "Store"}, {"garage", "Garage"}, {"home", "Home"}, {"league", "League"}, {"friends", "Friends"}}};

}  // namespace

BottomBar& BottomBar::Build(SceneObject& parent, const std::function<void(MenuTab)>& onPressed) {
    const Widget strip =
        Patch(parent, "bottom_Panel", theme::kPanel, {.bottomColor = theme::kInk}).AlongBottom(kHeight).BlockPointer();
    Patch(strip, "", theme::kInk).AlongTop(8);
    BottomBar& bar = *strip.With<BottomBar>();

    // The tabs stand below the screen's edge, so that the chosen one rises out of the bar as it grows.
    const Widget tabs =
        Row(Group(strip).AlongBottom(kChosenTabSize, kHeight - kTabSize), {.spacing = 70, .vertical = Align::End});
    for (size_t index = 0; index < kTabs.size(); ++index) {
        const auto [icon, caption] = kTabs[index];
        const Widget tab = Patch(tabs, std::string(icon) + "_Button", theme::kNeutral, ButtonShape(44));
        bar._buttons[index] = tab;
        bar._icons[index] = Icon(tab, icon).At(kTop, {0, -16}).Size(124);
        Heading(tab, "", caption, {42}).AlongTop(56, 138);
        Tappable(tab, [onPressed, index] { onPressed(static_cast<MenuTab>(index)); });
    }
    // Gives the tabs their first size, and leaves none highlighted.
    bar.ResetBottomPanelButtons();
    return bar;
}

void BottomBar::ResetBottomPanelButtons() {
    for (const Handle<ui::Image>& button : _buttons) {
        // A growth still under way would otherwise go on resizing the tab after it has been put
        // back.
        GetScene().GetTweens().Kill(button->GetRect());
        AsWidget(button->Object()).Size(kTabSize);
        button->SetAlpha(0);
    }
}

void BottomBar::Highlight(MenuTab tab) {
    ResetBottomPanelButtons();
    ui::Image& button = *_buttons[static_cast<size_t>(tab)];
    tween::SizeDelta(button.GetRect(), Vec2(kChosenTabSize), 0.2F);
    // The plate appears at once, while the size takes 0.2 seconds to grow.
    button.SetAlpha(1);
}

}  // namespace korvalen
