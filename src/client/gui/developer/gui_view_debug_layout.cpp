/*
 * Builds the settings form: a title, two navigation buttons and two panels side by side, one of
 * drop-downs and one of IDs and colours. Each control's handle is stored in the member that the
 * view's other methods read and subscribe to, so a control left out here would leave them with an
 * empty handle. The controls start without values, which come with OnOpen and SetData.
 */
#include <fmt/core.h>

#include "client/gui/developer/gui_view_debug.h"
#include "client/gui/kit/kit.h"

namespace korvalen {

using namespace kit;

namespace {

// A line of a form, to which the caller adds the control.
SceneObject& FormLine(SceneObject& form, std::string caption) {
    // The fixed width of the caption makes the controls of all lines start at the same place. The
    // scene holds the row, so the returned reference outlives the local widget.
    const Widget line = Row(Group(form)).Height(120);
    Label(line, "", std::move(caption), {.align = Align::Start, .color = theme::kMutedText}).Width(360);
    return line;
}

// White is only a start: RefreshView paints the button's image in the configured colour.
Widget<ui::Button> Swatch(SceneObject& line, std::string name) {
    return Patch(line, std::move(name), kWhite, ButtonShape()).With<ui::Button>();
}

}  // namespace

void GUIViewDebug::BuildLayout() {
    const Widget screen = Backdrop(Object());
    Heading(screen, "", "Match settings", {theme::kTitleText}).AlongTop(160, 40);
    Button(screen, "_backButton", {.icon = "back"}, [this] {
        OnBackClick();
    }).At(kTopLeft, {theme::kMargin, -theme::kMargin});
    Button(screen, "mainMenu_Button", {.icon = "home"}, [this] {
        OnMainMenuButtonPressed();
    }).At(kTopRight, Vec2(-theme::kMargin));

    const Widget forms = Row(Group(screen).At(kCenter, {0, -80}).Size(2440, 1120), {.spacing = 48});
    // Seven lines of 120 and twice 48 of padding take 936 of the 1120 units of height, and the
    // rest is left for the gaps.
    const Flow formFlow{.padding = AllRound(48), .vertical = Align::Start};

    const Widget rules = Column(Panel(forms), formFlow);
    _gameplaySettingsSelect = Dropdown(FormLine(rules, "Mode"), "_gameplaySettingsSelect");
    _carSettingsSelect = Dropdown(FormLine(rules, "Car tuning"), "_carSettingsSelect");
    _gameSettingsSelect = Dropdown(FormLine(rules, "Rules"), "_gameSettingsSelect");
    _levelSettingsSelect = Dropdown(FormLine(rules, "Level"), "_levelSettingsSelect");
    _mapSelect = Dropdown(FormLine(rules, "Map"), "_mapSelect");
    _ballSettingsSelect = Dropdown(FormLine(rules, "Ball tuning"), "_ballSettingsSelect");
    _simulationCongifSelect = Dropdown(FormLine(rules, "Simulation"), "_simulationCongifSelect");

    const Widget looks = Column(Panel(forms), formFlow);
    // The hints are made from the same constants that OnTextChanged falls back to, so they name
    // what an empty field stands for.
    _carID = TextField(FormLine(looks, "Car"), "_carID", fmt::format("Car ID ({})", kDefaultCarID));
    _hatID = TextField(FormLine(looks, "Hat"), "_hatID", fmt::format("Hat ID ({})", kDefaultHatID));
    _ballID = TextField(FormLine(looks, "Ball"), "_ballID", fmt::format("Ball ID ({})", kDefaultBallID));
    _groundColor = Swatch(FormLine(looks, "Ground"), "_groundColor");
    _team1Color = Swatch(FormLine(looks, "Team 1"), "_team1Color");
    _team2Color = Swatch(FormLine(looks, "Team 2"), "_team2Color");
    Label(looks, "", "Tap a colour for another.", {.size = theme::kSmallText, .color = theme::kMutedText}).Height(100);
}

}  // namespace korvalen
