/*
 * Runs the main menu: which tab, overlay or chest screen is showing, and what the other systems
 * are told about it. Tab changes go through ChooseTab, which marks the tab, lets OpenPanel swap
 * the panels and then asks the backend for fresh data. Panels hear of changes through events
 * rather than calls. The stage is switched on two levels: the whole of it as the menu opens and
 * closes, and its cars by tab.
 */
#include "frontend/menu/orvo_menu_manager.h"

#include "client/cameras/camera_manager.h"
#include "client/gui/general/gui_view_message.h"
#include "client/match/shown_name.h"
#include "engine/scene/scene.h"
#include "frontend/match_settings/menu_turntable.h"
#include "frontend/match_settings/orvo_settings_manager.h"
#include "frontend/matchmaking/lobby/match_rejoiner.h"
#include "frontend/matchmaking/screens/gui_view_matchmaking.h"
#include "frontend/menu/home/home_panel.h"
#include "frontend/menu/home/menu_stage.h"
#include "frontend/menu/panels/settings_panel.h"
#include "frontend/menu/widgets/gift_button.h"
#include "frontend/menu/widgets/menu_notification_message.h"
#include "platform/rooms/room_network.h"
#include "profile/data/data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/backend/backend_manager.h"

namespace korvalen {

void OrvoMenuManager::InitializeInternal() {
    _instance = this;
    ServiceRegistry& services = GetScene().Services();
    services.Provide<HomeScreen>(*this);
    services.Provide<MenuToasts>(*this);
    services.Provide<ProfileDisplay>(_texts);
}

// Needs the data and settings managers and the lobby in place. It ends on the home tab, so the
// first panel is opened the same way as by a press.
void OrvoMenuManager::SetMainMenuPanelsOnStart() {
    _settings_Panel->SetVibrateButton(DataManager::Instance()->GetVibrateOn());
    OrvoSettingsManager::Instance()->onPlayerConfigChanged.Subscribe(*this, [this] { _lobby->PlayerConfigChanged(); });
    OneHomeButtonPressed();
}

// The ready flag is down while the texts are filled and goes up once they are shown.
void OrvoMenuManager::Init() {
    ready = false;
    _texts.ShowProfile();
    _home_Panel->SetModesButtonText();
    ready = true;
}

// Refreshes the profile on each opening, as it may have changed while another view was open. The
// gift button is brought up here just when a rewarded ad is ready.
void OrvoMenuManager::OnOpen() {
    _stage->Object().SetActive(true);
    _texts.ShowProfile();
    GetScene().Services().Get<CameraManager>().EnableMenuCamera();
    if (AdsManager::Instance()->IsRewardedReady()) _giftButton->ShowGiftButton();
}

void OrvoMenuManager::OnClose() {
    _stage->Object().SetActive(false);
}

void OrvoMenuManager::OnTick() {
    _lobby->UpdatePremade();
}

// The panels are put back to the home tab before the view opens. The menu status is sent last,
// after the one that closing the chest screen sends.
void OrvoMenuManager::ReturnFromMatch() {
    CloseChestOpenningPanel();
    Open();
    _lobby->TryToConnectToPreviousPremadeTeam();
    BackendManager::Instance()->UpdateInGameStatus(presence::kMenu);
}

void OrvoMenuManager::RejoinRunningMatch() {
    _rejoiner->TryToConnectToRunningGame();
}

void OrvoMenuManager::OpenDeveloperLobby() {
    Switch<GUIViewMatchmaking>();
}

void OrvoMenuManager::Close_AllMenuPanels() {
    // Raised before anything is hidden, so that listeners still find the panels as the player left
    // them.
    onPanelsClosing.Raise();
    for (const Handle<SceneObject>& panel : _panels) panel->SetActive(false);
    for (const auto& overlay : _overlays->Children()) overlay->SetActive(false);
    for (const Handle<SceneObject>& part : {_backdrop, chestOpenning_Panel, _stage->mainMenuCar_Holder}) {
        part->SetActive(false);
    }
}

void OrvoMenuManager::OpenPanel(MenuTab tab) {
    // An invitation can take the player away from a chest that is opening.
    if (chestOpenning_Panel->IsActive()) LeaveChestOpening();
    // Has to follow the chest check, because it hides the chest panel too. The other way round the
    // check would fail and the bars would stay hidden.
    Close_AllMenuPanels();
    PanelOf(tab).SetActive(true);
    // The cars and the backdrop take turns: the cars on the home tab, the backdrop on the others.
    _stage->mainMenuCar_Holder->SetActive(tab == MenuTab::Home);
    _backdrop->SetActive(tab != MenuTab::Home);
    // Raised when the new panel is already active, so that listeners can work on a visible panel.
    onPanelOpened.Raise(tab);
}

// The backend is asked after the panel has changed. Opening the friends tab also clears its
// notification mark.
void OrvoMenuManager::ChooseTab(MenuTab tab) {
    _bottom_Panel->Highlight(tab);
    OpenPanel(tab);

    BackendManager& backend = *BackendManager::Instance();
    if (tab == MenuTab::Home) backend.CheckOnlineFriendsForPopup();
    if (tab == MenuTab::League) backend.GetGlobalLeaderboard();
    if (tab == MenuTab::Friends) {
        friendButtonNotification->SetActive(false);
        backend.RefreshAllFriendPanel();
    }
}

void OrvoMenuManager::OnCoinPlusButtonPressed() {
    ChooseTab(MenuTab::Store);
    // Follows ChooseTab, so that the store is open when its listeners are asked for the coin
    // offers. The gem offers and the online friends below keep the same order.
    onCoinOffersWanted.Raise();
}

void OrvoMenuManager::OnDiamondPlusButtonPressed() {
    ChooseTab(MenuTab::Store);
    onGemOffersWanted.Raise();
}

void OrvoMenuManager::OpenPremadePanel() {
    ChooseTab(MenuTab::Friends);
    onOnlineFriendsWanted.Raise();
}

// Leaves for the home tab first, and then has the lobby reset its party menu.
void OrvoMenuManager::ClosePremadePanel() {
    OneHomeButtonPressed();
    _lobby->ResetPremadeMenu();
}

void OrvoMenuManager::DeactivatePlusButtons() {
    for (const Handle<SceneObject>& stand : _stage->partyTurntables) {
        // Relies on the MenuTurntable and the button that the home panel gives each stand as it is
        // built.
        stand->Get<MenuTurntable>()->menuPlusButton->SetActive(false);
    }
}

void OrvoMenuManager::ShowBars(bool areShown) {
    _top_Panel->SetActive(areShown);
    _bottom_Panel->Object().SetActive(areShown);
}

void OrvoMenuManager::OpenChestOpenningPanel() {
    Close_AllMenuPanels();
    ShowBars(false);
    // Comes after Close_AllMenuPanels, which hides this panel along with the rest. The bars stay
    // away until LeaveChestOpening brings them back.
    chestOpenning_Panel->SetActive(true);
}

// Also on the way back from a match, where no chest is opening, so that the presence says at once which room is left.
void OrvoMenuManager::CloseChestOpenningPanel() {
    LeaveChestOpening();
    OneHomeButtonPressed();
}

// Undoes the chest screen without choosing a tab, so that OpenPanel can go on to any tab from
// here.
void OrvoMenuManager::LeaveChestOpening() {
    const Room* room = GetScene().Services().Get<RoomNetwork>().CurrentRoom();
    // The room is tested for null first, as IsFull needs one: no room gives the menu status, a
    // full room the full team, and one with free places the team.
    BackendManager::Instance()->UpdateInGameStatus(!room            ? presence::kMenu
                                                   : room->IsFull() ? presence::kFullTeam
                                                                    : presence::kTeam);
    chestOpenning_Panel->SetActive(false);
    ShowBars(true);
}

void OrvoMenuManager::ShowNotificationMessage(const std::string& message) {
    MenuNotificationMessage::ShowMessage(Object(), message);
}

void OrvoMenuManager::SetMessageToGuiViewMessage(const std::string& text) {
    Popup<GUIViewMessage>()->SetMessage(text);
}

}  // namespace korvalen
