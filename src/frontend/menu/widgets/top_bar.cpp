/*
 * Lays out the bar along the top of a menu and connects its buttons to the callbacks of the
 * TopBar. The widgets that show profile values are appended to the given ProfileTexts, through
 * which they can be filled later.
 */
#include "frontend/menu/widgets/top_bar.h"

#include "client/gui/kit/kit.h"
#include "frontend/menu/profile_texts.h"

namespace korvalen {

using namespace kit;

namespace {

Widget<ui::Text> Purse(SceneObject& row, const std::string& currency, std::function<void()> onPlus) {
    const Widget counter = Counter(row, currency + "_Text", currency).Width(400);
    // The inset goes to the text inside the counter, not to the counter itself, and leaves room at
    // both ends for the icon and the plus button.
    AsWidget(counter->Object()).Inset({96, 0, 84, 0});
    const ButtonLook plus{.icon = "plus", .color = theme::kConfirm, .isRound = true};
    Button(counter, currency + "Plus_Button", plus, std::move(onPlus)).At(kRightSide, {8, 0}).Size(96);
    return counter;
}

}  // namespace

// Purse takes its callback by value, so onCoinPlus and onGemPlus must be set before this runs.
SceneObject& TopBar::Build(SceneObject& parent, ProfileTexts& texts) const {
    const Widget bar = Row(Group(parent, "top_Panel").AlongTop(kHeight),
                           {.spacing = 56, .padding = {theme::kMargin, 12, theme::kMargin, 0}});

    const Widget plate = Row(Panel(bar, "profile_Button").Size(620, 128), {.spacing = 16, .padding = {20, 0, 28, 10}});
    texts.profile_Images.push_back(Icon(plate, "player").Size(96));
    texts.profileName_Texts.push_back(
        Heading(plate, "profileName_Text", "", {.size = theme::kBodyText, .align = Align::Start}));
    Tappable(plate, onProfile);
    texts.pointTexts.push_back(Counter(bar, "point_Text", "trophy").Width(280));

    // An empty group takes up the spare width, which pushes the purses and the settings to the
    // right.
    Group(bar);
    texts.coinTexts.push_back(Purse(bar, "coin", onCoinPlus));
    texts.gemTexts.push_back(Purse(bar, "gem", onGemPlus));
    Button(bar, "settings_Button", {.icon = "settings"}, onSettings).Size(128);
    return bar;
}

}  // namespace korvalen
