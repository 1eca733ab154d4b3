#pragma once

#include <array>

#include "base/event.h"
#include "client/gui/framework/gui_view.h"
#include "client/shell/front_end.h"
#include "engine/scene/singleton.h"
#include "frontend/matchmaking/lobby/party_lobby.h"
#include "frontend/menu/profile_texts.h"
#include "frontend/menu/widgets/bottom_bar.h"

namespace korvalen {

class GiftButton;
class HomePanel;
class MatchRejoiner;
class MenuStage;
class NotificationBubble;
class SettingsPanel;

// The main menu: a top bar, five tabs with a panel each, and overlays above them. This class moves between them; what
// is on a panel has a class of its own. It provides the HomeScreen, MenuToasts and ProfileDisplay services.
class OrvoMenuManager final : public GUIView, public IManager, public HomeScreen, public MenuToasts {
public:
    static const Handle<OrvoMenuManager>& Instance() { return _instance; }

    // For the loader and the settings hub.
    void Init() override;
    void SetMainMenuPanelsOnStart();

    void OpenHome() override { Open(); }
    void ReturnFromMatch() override;
    void RejoinRunningMatch() override;
    void OpenDeveloperLobby() override;

    // As if the tab were pressed.
    void ChooseTab(MenuTab tab);
    void OneHomeButtonPressed() { ChooseTab(MenuTab::Home); }
    void OnCoinPlusButtonPressed();
    void OnDiamondPlusButtonPressed();
    void OpenPremadePanel();
    void ClosePremadePanel();
    void DeactivatePlusButtons();

    // Hides every main panel and every overlay.
    void Close_AllMenuPanels();

    // A chest opens on a screen of its own, without the bars.
    void OpenChestOpenningPanel();
    void CloseChestOpenningPanel();

    void ShowNotificationMessage(const std::string& message) override;
    void SetMessageToGuiViewMessage(const std::string& text);

    // Fills the room between the bars.
    SceneObject& PanelOf(MenuTab tab) const { return *_panels[static_cast<size_t>(tab)]; }
    PartyLobby& Lobby() const { return *_lobby; }
    MatchRejoiner& Rejoiner() const { return *_rejoiner; }
    MenuStage& Stage() const { return *_stage; }
    SettingsPanel& Settings() const { return *_settings_Panel; }
    GiftButton& Gift() const { return *_giftButton; }

    // On the home panel: the row of the four chest slots, and the row of the free chest and the goal chest.
    Handle<SceneObject> chestSlots_Panel;
    Handle<SceneObject> timedChests_Panel;

    // These fill the screen: the first only while a chest opens, the second in front of everything else.
    Handle<SceneObject> chestOpenning_Panel;
    Handle<SceneObject> popups;

    Handle<NotificationBubble> garage_notification_bubble;
    Handle<SceneObject> friendButtonNotification;

    Event<> onPanelsClosing;
    Event<MenuTab> onPanelOpened;
    Event<> onCoinOffersWanted;
    Event<> onGemOffersWanted;
    Event<> onOnlineFriendsWanted;

    bool ready = false;

private:
    void BuildLayout() override;
    void BuildHomePanel(SceneObject& panel);

    void InitializeInternal() override;
    void OnOpen() override;
    void OnClose() override;
    void OnTick() override;

    void OpenPanel(MenuTab tab);
    void LeaveChestOpening();
    void ShowBars(bool areShown);

    static inline Handle<OrvoMenuManager> _instance;

    ProfileTexts _texts;
    Handle<MenuStage> _stage;
    Handle<SceneObject> _top_Panel;
    Handle<BottomBar> _bottom_Panel;
    std::array<Handle<SceneObject>, kMenuTabCount> _panels;
    Handle<SceneObject> _backdrop;
    Handle<SceneObject> _overlays;
    Handle<SettingsPanel> _settings_Panel;
    Handle<HomePanel> _home_Panel;
    Handle<GiftButton> _giftButton;
    Handle<PartyLobby> _lobby;
    Handle<MatchRejoiner> _rejoiner;
};

}  // namespace korvalen
