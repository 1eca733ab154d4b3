#include <fmt/core.h>

#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"
#include "frontend/hub/menu_turntable.h"
#include "frontend/matchmaking/lobby/match_rejoiner.h"
#include "frontend/menu/home/menu_stage.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "frontend/menu/panels/game_modes_panel.h"
#include "frontend/menu/panels/profile_panel.h"
#include "frontend/menu/panels/settings_panel.h"
#include "frontend/menu/widgets/gift_button.h"
#include "frontend/menu/widgets/notification_bubble.h"
#include "profile/setup/run_switches.h"

namespace korvalen {

using namespace kit;

namespace {

constexpr float kTopBarHeight = 180;
constexpr float kAboveTabs = BottomBar::kHeight + 40;

constexpr std::array<const char*, kMenuTabCount> kPanelNames{"store_Panel", "garage_Panel", "home_Panel",
                                                             "league_Panel", "friends_Panel_holder"};

Widget<ui::Text> Purse(SceneObject& row, const std::string& currency, std::function<void()> onPlus) {
    const Widget counter = Counter(row, currency + "_Text", currency).Width(400);
    AsWidget(counter->Object()).Inset({96, 0, 84, 0});
    Button(counter, currency + "Plus_Button", {.icon = "plus", .color = theme::kConfirm, .isRound = true},
           std::move(onPlus))
        .At(kRightSide, {8, 0})
        .Size(96);
    return counter;
}

}  // namespace

void OrvoMenuManager::BuildLayout() {
    _stage = MenuStage::Build(GetScene().Root());
    _stage->Object().SetActive(false);

    for (size_t tab = 0; tab < _panels.size(); ++tab) {
        _panels[tab] = Group(Object(), kPanelNames[tab])
                           .Inset({theme::kMargin, kTopBarHeight, theme::kMargin, kAboveTabs})
                           .Hidden();
    }
    BuildHomePanel(AsWidget(PanelOf(MenuTab::Home)).Inset(0));
    BuildTopBar();

    _bottom_Panel = BottomBar::Build(Object(), [this](MenuTab tab) { ChooseTab(tab); });
    garage_notification_bubble =
        NotificationBubble::Build(_bottom_Panel->IconOf(MenuTab::Garage), "garage_notification_bubble");
    const Widget friendsBadge = Badge(_bottom_Panel->IconOf(MenuTab::Friends), "friendButtonNotification").Hidden();
    friendsBadge->SetText("!");
    friendButtonNotification = friendsBadge;

    chestOpenning_Panel = Group(Object(), "chestOpenning_Panel").Hidden();
    _profile_Panel = ProfilePanel::Build(Object(), _texts).Object();
    _settings_Panel = SettingsPanel::Build(Object());
    _gameModes_Panel =
        GameModesPanel::Build(Object(), [this](int playerCount) { OnModesButtonPressed(playerCount); }).Object();
    popups = Group(Object(), "popups");
}

void OrvoMenuManager::BuildTopBar() {
    const Widget bar = Row(Group(Object(), "top_Panel").AlongTop(kTopBarHeight),
                           {.spacing = 56, .padding = {theme::kMargin, 12, theme::kMargin, 0}});
    _top_Panel = bar;

    const Widget plate = Row(Panel(bar, "profile_Button").Size(620, 128), {.spacing = 16, .padding = {20, 0, 28, 10}});
    Icon(plate, "player").Size(96);
    _texts.profileName_Texts.push_back(
        Heading(plate, "profileName_Text", "", {.size = theme::kBodyText, .align = Align::Start}));
    Tappable(plate, [this] { _profile_Panel->SetActive(true); });
    _texts.pointTexts.push_back(Counter(bar, "point_Text", "trophy").Width(280));

    Group(bar);
    _texts.coinTexts.push_back(Purse(bar, "coin", [this] { OnCoinPlusButtonPressed(); }));
    _texts.gemTexts.push_back(Purse(bar, "gem", [this] { OnDiamondPlusButtonPressed(); }));
    Button(bar, "settings_Button", {.icon = "settings", .color = theme::kRaised}, [this] {
        _settings_Panel->Object().SetActive(true);
    }).Size(128);
}

void OrvoMenuManager::BuildHomePanel(SceneObject& home) {
    const Flow fromLeft{.spacing = 20, .horizontal = Align::Start};
    chestSlots_Panel =
        Row(Group(home, "chestSlots_Panel").At(kBottomLeft, {theme::kMargin, kAboveTabs}).Size(1040, 280), fromLeft);
    timedChests_Panel = Row(
        Group(home, "timedChests_Panel").At(kTopLeft, {theme::kMargin, -kTopBarHeight - 10}).Size(960, 160), fromLeft);
    _giftButton = GiftButton::Build(home);
    for (size_t index = 0; index < _stage->partyTurntables.size(); ++index) BuildPartyStand(home, index);

    PartyLobby::Widgets widgets;
    BuildPlayButtons(home, widgets);
    BuildPartyRoomPlate(home, widgets);
    _lobby = Object().Add<PartyLobby>(*this, static_cast<PartyLobby::Home&>(*this), widgets);
    _rejoiner = Object().Add<MatchRejoiner>(*this, *_lobby, widgets.play_Button);

    if (!GetScene().Services().Get<RunSwitches>().development) return;
    Button(home, "oldMenuDebug_Button", {.caption = "Developer", .color = theme::kRaised, .textSize = 44}, [this] {
        OnOldMenuDebugButtonPressed();
    }).At(kBottomRight, {-theme::kMargin, kAboveTabs + 260});
}

void OrvoMenuManager::BuildPlayButtons(SceneObject& home, PartyLobby::Widgets& widgets) {
    const Widget row = Row(Group(home).At(kBottomRight, {-theme::kMargin, kAboveTabs}).Size(1240, 240),
                           {.spacing = 24, .horizontal = Align::End, .vertical = Align::End});
    const auto sideButton = [&](const char* name, std::function<void()> onClick) {
        return Tappable(Patch(row, name, theme::kNeutral, ButtonShape()).Size(270, 190), std::move(onClick));
    };

    const Widget friendly = sideButton("friendlyMatch_Button", [this] { OnFriendlyMatchButtonPressed(); });
    Icon(friendly, "friends").At(kTop, {0, -16}).Size(100);
    Heading(friendly, "", "Friendly", {46}).AlongBottom(60, 22);
    widgets.friendlyMatch_Button = friendly;

    const Widget modes = sideButton("gameModes_Button", [this] { _gameModes_Panel->SetActive(true); });
    _gameModes_Button_Text = Heading(modes, "gameModes_Button_Text", "", {58}).Inset({0, 0, 0, 12});
    widgets.gameModes_Button = modes;

    widgets.play_Button =
        Button(row, "play_Button", {.caption = "Play", .icon = "play", .color = theme::kMain, .textSize = 120}, [this] {
            _lobby->OnPlayButtonPressed();
        }).Size(620, 240);
    widgets.ready_Button =
        Button(row, "ready_Button", {.caption = "Ready", .icon = "check", .color = theme::kConfirm, .textSize = 104},
               [this] { _lobby->OnReadyButtonPressed(); })
            .Size(620, 240)
            .Hidden();
}

void OrvoMenuManager::BuildPartyRoomPlate(SceneObject& home, PartyLobby::Widgets& widgets) {
    const Widget plate =
        Row(Panel(home, "premadeRoomName_Panel").At(kTop, {200, -kTopBarHeight - 20}).Size(860, 130).Hidden(),
            {.spacing = 16, .padding = {24, 0, 16, 10}});
    Icon(plate, "friends").Size(88);
    widgets.premadeRoomName_Panel = plate;
    widgets.PremadeRoomName_Text = Label(plate, "PremadeRoomName_Text", "");
    Button(plate, "premadeExitRoom_Button", {.icon = "close", .color = theme::kCancel}, [this] {
        _lobby->OnPremadeExitRoomButtonPressed();
    }).Size(96);
}

void OrvoMenuManager::BuildPartyStand(SceneObject& home, size_t index) {
    const Widget place = Group(home).At(kCenter, {index == 0 ? -830 : 830, 170}).Size(520, 420);
    const auto named = [index](std::string_view widget, std::string_view suffix = "") {
        return fmt::format("{}_0{}{}", widget, index + 1, suffix);
    };

    auto& stand = _stage->partyTurntables[index]->Add<MenuTurntable>();
    stand.menuPlusButton =
        Button(place, named("plusButton"), {.icon = "invite", .color = theme::kConfirm, .isRound = true}, [this] {
            OpenPremadePanel();
        }).Size(170);
    stand.playerName_Text = Heading(place, named("teamPlayerName", "_Text"), "", {theme::kBodyText}).AlongTop(70, -40);
    stand.readyText =
        Heading(place, named("readyText"), "Ready!", {.size = 62, .color = theme::kConfirm}).AlongBottom(80, -70);
    stand.ShowVacancy();
}

}  // namespace korvalen
