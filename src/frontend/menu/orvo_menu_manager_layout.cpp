/*
 * Builds the menu's object tree: a 3D stage, a backdrop, one panel for each tab, the two bars, and
 * holders for chests, overlays and popups. The handles it stores are what the callbacks and the
 * later build steps work through, so the order of the steps matters. Nearly all of the large parts
 * start hidden, and no tab is chosen here.
 */
#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"
#include "frontend/matchmaking/lobby/match_rejoiner.h"
#include "frontend/menu/home/home_panel.h"
#include "frontend/menu/home/menu_stage.h"
#include "frontend/menu/lost_server_notice.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "frontend/menu/panels/profile_panel.h"
#include "frontend/menu/panels/settings_panel.h"
#include "frontend/menu/widgets/gift_button.h"
#include "frontend/menu/widgets/notification_bubble.h"
#include "frontend/menu/widgets/top_bar.h"
#include "frontend/social/social_menu.h"

namespace korvalen {

using namespace kit;

namespace {

// The bottom inset of a tab panel: 200 for the bar and 40 of air, 240 in all.
constexpr float kAboveTabs = BottomBar::kHeight + 40;

// Indexed by MenuTab, so the order must stay that of the enum.
constexpr std::array<const char*, kMenuTabCount> kPanelNames{"store_Panel", "garage_Panel", "home_Panel",
                                                             "league_Panel", "friends_Panel_holder"};

}  // namespace

void OrvoMenuManager::BuildLayout() {
    _stage = MenuStage::Build(GetScene().Root());
    _stage->Object().SetActive(false);

    _backdrop = kit::Backdrop(Object()).Hidden();
    for (size_t tab = 0; tab < _panels.size(); ++tab) {
        _panels[tab] = Group(Object(), kPanelNames[tab])
                           .Inset({theme::kMargin, TopBar::kHeight, theme::kMargin, kAboveTabs})
                           .Hidden();
    }
    // The callbacks read _overlays and _settings_Panel when they are pressed, not now. That is why
    // the bar can be built before either of them is filled in.
    _top_Panel = TopBar{.onProfile = [this] { _overlays->GetInChildren<ProfilePanel>()->Object().SetActive(true); },
                        .onCoinPlus = [this] { OnCoinPlusButtonPressed(); },
                        .onGemPlus = [this] { OnDiamondPlusButtonPressed(); },
                        .onSettings = [this] { _settings_Panel->Object().SetActive(true); }}
                     .Build(Object(), _texts);

    _bottom_Panel = BottomBar::Build(Object(), [this](MenuTab tab) { ChooseTab(tab); });
    garage_notification_bubble =
        NotificationBubble::Build(_bottom_Panel->IconOf(MenuTab::Garage), "garage_notification_bubble");
    // Unlike the garage bubble this badge carries a fixed text, so it is only ever shown or
    // hidden. Both hang on icons of the bottom bar, which must therefore exist first.
    const Widget friendsBadge = Badge(_bottom_Panel->IconOf(MenuTab::Friends), "friendButtonNotification").Hidden();
    friendsBadge->SetText("!");
    friendButtonNotification = friendsBadge;

    chestOpenning_Panel = Group(Object(), "chestOpenning_Panel").Hidden();
    // Has to precede the profile, settings and home panels, which are all given this group.
    _overlays = Group(Object(), "overlays");
    ProfilePanel::Build(*_overlays, _texts);
    _settings_Panel = SettingsPanel::Build(*_overlays);
    BuildHomePanel(PanelOf(MenuTab::Home));
    popups = Group(Object(), "popups");
    SocialMenu::Build(*this);
}

// The home panel comes before the lobby, because the lobby and the rejoiner take widgets out of
// its lobbyWidgets.
void OrvoMenuManager::BuildHomePanel(SceneObject& panel) {
    const Flow fromLeft{.spacing = 20, .horizontal = Align::Start};
    chestSlots_Panel = Row(Group(panel, "chestSlots_Panel").At(kBottomLeft).Size(1040, 280), fromLeft);
    timedChests_Panel = Row(Group(panel, "timedChests_Panel").At(kTopLeft, {0, -10}).Size(960, 160), fromLeft);
    _giftButton = GiftButton::Build(panel);
    _home_Panel = HomePanel::Build(panel, *_overlays, *this);

    // These go on working while another panel is open.
    _lobby = Object().Add<PartyLobby>(*this, *_home_Panel, _home_Panel->lobbyWidgets);
    // Added to the manager's own object rather than to the tab's panel, so hiding that panel
    // leaves it running. It needs the lobby made just above.
    _rejoiner = Object().Add<MatchRejoiner>(*this, *_lobby, _home_Panel->lobbyWidgets.play_Button);
    Object().Add<LostServerNotice>(*this);
}

}  // namespace korvalen
