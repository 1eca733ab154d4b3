/*
 * Builds the home panel's widgets and connects their presses. Build needs a finished MenuStage,
 * since each party stand puts a MenuTurntable on one of its turntables. The widgets that the party
 * lobby works with are left in lobbyWidgets, and the two overlays are kept as handles that the
 * buttons open. The bottom right corner holds the play row, with a row of small buttons above it.
 */
#include <fmt/core.h>

#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"
#include "frontend/match_settings/menu_turntable.h"
#include "frontend/menu/home/home_panel.h"
#include "frontend/menu/home/menu_stage.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "frontend/menu/panels/game_modes_panel.h"
#include "frontend/menu/panels/premade_panel.h"
#include "profile/setup/run_switches.h"

namespace korvalen {

using namespace kit;

namespace {

constexpr Vec2 kPlaySize{620, 240};

// Gives the friendly match and game mode buttons one shape and size. The caller puts the icon or
// text inside.
Widget<ui::Button> SideButton(SceneObject& row, std::string name, std::function<void()> onClick) {
    return Tappable(Patch(row, std::move(name), theme::kNeutral, ButtonShape()).Size(270, 190), std::move(onClick));
}

}  // namespace

HomePanel& HomePanel::Build(SceneObject& panel, SceneObject& overlays, OrvoMenuManager& menu) {
    auto& home = panel.Add<HomePanel>(menu);
    for (size_t index = 0; index < menu.Stage().partyTurntables.size(); ++index) home.BuildPartyStand(index);
    home.BuildPlayButtons();
    home.BuildSmallButtons();
    // Made after the buttons that open them. That works because those buttons read the handles
    // when they are pressed, not when they are built.
    home._gameModes_Panel =
        GameModesPanel::Build(overlays, [&home](int playerCount) { home.OnModesButtonPressed(playerCount); }).Object();
    home._preMade_Panel = PremadePanel::Build(overlays).Object();
    return home;
}

void HomePanel::BuildPlayButtons() {
    // Wide enough for either content of the row: two side buttons and Play take 270 + 24 + 270 +
    // 24 + 620 = 1208, and the party's plate and Play take 750 + 24 + 620 = 1394.
    const Widget row = Row(Group(Object()).At(kBottomRight).Size(1400, kPlaySize.y),
                           {.spacing = 24, .horizontal = Align::End, .vertical = Align::End});

    const Widget friendly = SideButton(row, "friendlyMatch_Button", [this] { OnFriendlyMatchButtonPressed(); });
    Icon(friendly, "friends").At(kTop, {0, -16}).Size(100);
    Heading(friendly, "", "Friendly", {46}).AlongBottom(60, 22);
    lobbyWidgets.friendlyMatch_Button = friendly;

    const Widget modes = SideButton(row, "gameModes_Button", [this] { _gameModes_Panel->SetActive(true); });
    // Blank until SetModesButtonText fills it, which the menu does in its Init and HomePanel after
    // each choice.
    _gameModes_Button_Text = Heading(modes, "gameModes_Button_Text", "", {58}).Inset({0, 0, 0, 12});
    lobbyWidgets.gameModes_Button = modes;

    BuildPartyRoomPlate(row);

    const ButtonLook play{.caption = "Play", .icon = "play", .color = theme::kMain, .textSize = 120};
    const ButtonLook ready{.caption = "Ready", .icon = "check", .color = theme::kConfirm, .textSize = 104};
    lobbyWidgets.play_Button = Button(row, "play_Button", play, [this] {
                                   _menu.Lobby().OnPlayButtonPressed();
                               }).Size(kPlaySize.x, kPlaySize.y);
    // Has the size of the play button and starts hidden, so that one can stand in for the other
    // without moving the row.
    lobbyWidgets.ready_Button = Button(row, "ready_Button", ready, [this] { _menu.Lobby().OnReadyButtonPressed(); })
                                    .Size(kPlaySize.x, kPlaySize.y)
                                    .Hidden();
}

void HomePanel::BuildSmallButtons() {
    // Lies 16 above the play button, at 240 + 16 = 256 from the bottom, and is as wide as that
    // button.
    const Widget row = Row(Group(Object()).At(kBottomRight, {0, kPlaySize.y + 16}).Size(kPlaySize.x, 104),
                           {.spacing = 20, .horizontal = Align::End});
    // The way into the old menu is built in development runs alone; in others the button does not
    // exist.
    if (GetScene().Services().Get<RunSwitches>().development) {
        const ButtonLook developer{.caption = "Developer", .color = theme::kRaised, .textSize = 44};
        Button(row, "oldMenuDebug_Button", developer, [this] { OnOldMenuDebugButtonPressed(); }).Width(300);
    }
    const ButtonLook party{.caption = "Party", .icon = "invite", .textSize = 44};
    // Opens the party overlay, unlike the plus buttons on the stands, which lead to the friends
    // tab.
    Button(row, "preMade_Button", party, [this] { _preMade_Panel->SetActive(true); }).Width(300);
}

// It takes the place of the two side buttons, which a party has no use for.
void HomePanel::BuildPartyRoomPlate(SceneObject& row) {
    // Starts hidden, with an empty room name. Both the plate and its text are in lobbyWidgets,
    // while the exit button reports straight to the lobby.
    const Widget plate =
        Row(Panel(row, "premadeRoomName_Panel").Size(750, 150).Hidden(), {.spacing = 16, .padding = {24, 0, 24, 10}});
    Icon(plate, "friends").Size(88);
    lobbyWidgets.premadeRoomName_Panel = plate;
    lobbyWidgets.PremadeRoomName_Text = Label(plate, "PremadeRoomName_Text", "");

    const ButtonLook leave{.icon = "close", .color = theme::kCancel};
    Button(plate, "premadeExitRoom_Button", leave, [this] { _menu.Lobby().OnPremadeExitRoomButtonPressed(); }).Size(96);
}

// The camera keeps the stands at these distances from the middle of the screen, whatever its shape.
void HomePanel::BuildPartyStand(size_t index) {
    // Index 0 is the left stand and 1 the right, in the order of partyTurntables.
    const Widget place = Group(Object()).At(kCenter, {index == 0 ? -850 : 850, 130}).Size(520, 400);
    // Widget names count from one: index 0 gives "plusButton_01", "teamPlayerName_01_Text" and
    // "readyText_01".
    const auto named = [index](std::string_view widget, std::string_view suffix = "") {
        return fmt::format("{}_0{}{}", widget, index + 1, suffix);
    };

    // The component sits on the turntable in the stage, though its widgets are on this panel.
    // HomePanel and the menu fetch it from there without a check, so each stand needs this step
    // before they run.
    auto& stand = _menu.Stage().partyTurntables[index]->Add<MenuTurntable>();
    const ButtonLook plus{.icon = "plus", .color = theme::kConfirm, .isRound = true};
    stand.menuPlusButton =
        Button(place, named("plusButton"), plus, [this] { _menu.OpenPremadePanel(); }).Size(160).With<Pulse>();
    stand.playerName_Text =
        Heading(place, named("teamPlayerName", "_Text"), "", {theme::kBodyText}).AlongBottom(70, -74);

    const Widget ready = Patch(place, named("readyText"), theme::kConfirm, ButtonShape(ui::kFullyRound));
    Heading(ready.At(kBottom, {0, 4}).Size(250, 88).With<PopIn>(), "", "Ready!", {48}).Inset({0, 0, 0, 10});
    stand.readyText = ready;
    // Comes last, once the stand has its button, name and ready mark.
    stand.ShowVacancy();
}

}  // namespace korvalen
