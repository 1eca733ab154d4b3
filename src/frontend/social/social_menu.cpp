/*
 * Builds the social tabs and popups and registers them with the scene's services, so that other
 * code can reach them without knowing the menu. One SocialMenu component stands behind two of
 * those services. Calls about invitations and requests go to the popups that it holds, and calls
 * about friendly matches go to that screen, which it looks up each time.
 */
#include "frontend/social/social_menu.h"

#include "engine/scene/scene.h"
#include "frontend/matchmaking/screens/gui_view_friendly_match.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "frontend/menu/widgets/menu_notification_message.h"
#include "frontend/social/panels/friend_profile_panel.h"
#include "frontend/social/panels/friends_panel.h"
#include "frontend/social/panels/league_tab.h"
#include "frontend/social/popups/friend_online_popup.h"
#include "frontend/social/popups/invitation_popups.h"
#include "frontend/social/rows/friendly_match_online_friend_row.h"
#include "frontend/social/rows/row_list.h"

namespace korvalen {

void SocialMenu::Build(OrvoMenuManager& menu) {
    ServiceRegistry& services = menu.GetScene().Services();
    SceneObject& popups = *menu.popups;
    services.Provide<LeaguePanel>(LeagueTab::Build(menu.PanelOf(MenuTab::League)));
    services.Provide<FriendProfilePanel>(FriendProfilePanel::Build(popups));
    // The request popup is built first, as an argument, because the friends panel takes it.
    services.Provide<FriendPanels>(FriendsPanel::Build(menu, FriendRequestPopup::Build(popups)));

    auto& social = menu.Object().Add<SocialMenu>(menu);
    social._friendOnlinePopup =
        FriendOnlinePopup::Build(menu.PanelOf(MenuTab::Home), [&menu] { menu.OpenPremadePanel(); });
    social._joinRequestPopup = JoinTeamRequestPopup::Build(popups);
    social._roomInvite_Panel = RoomInvitePopup::Build(popups);
    social._friendlyMatchInvitation_Popup = FriendlyMatchInvitationPopup::Build(popups);
    // The component is offered only now that its four popup handles are set, because its methods
    // use them without checking. The same object serves both interfaces.
    services.Provide<SocialPopups>(social);
    services.Provide<FriendlyMatchGuests>(social);
}

void SocialMenu::OpenFriendOnlinePopup(const std::string& displayName) {
    _friendOnlinePopup->Open(displayName);
}

void SocialMenu::CloseFriendOnlinePopup() {
    _friendOnlinePopup->Close();
}

// The popup is the one holder of the name; no copy is kept here that could differ from it.
std::string SocialMenu::AnnouncedFriend() const {
    return _friendOnlinePopup->FriendName();
}

void SocialMenu::ShowRoomInvitation(const PlayerSummary& sender, const std::string& roomID) {
    _roomInvite_Panel->SetRoomInvitePopup(sender, roomID);
}

void SocialMenu::ShowJoinRequest(const PlayerSummary& sender) {
    _joinRequestPopup->SetJoinRequestPopup(sender);
}

void SocialMenu::ShowFriendlyMatchInvitation(const PlayerSummary& sender, const std::string& roomID, int slot) {
    _friendlyMatchInvitation_Popup->SetFriendlyMatchInvitationPopup(sender, roomID, slot);
}

// With the menu closed the answer is dropped, and the room is not joined later.
void SocialMenu::OnJoinRequestAccepted(const std::string& roomID) {
    // A late answer must not take the player out of a match that they have gone on to.
    if (_menu.IsOpen()) _menu.Lobby().JoinInvitedRoom(roomID);
}

void SocialMenu::ShowFriendsForSlot(const std::vector<PlayerSummary>& rows, int slot) {
    // FillList clears the old rows first, so an empty list leaves none. The slot is handed to each
    // row unchanged: two friends for slot 3 give two rows, both set with slot 3.
    FillList(*FriendlyMatch().OnlineFriends_Content, rows,
             &FriendlyMatchOnlineFriendRow::SetFriendlyMatchOnlineFriendRow, slot);
}

void SocialMenu::OnFriendlyMatchInvitationDeclined(const std::string& friendID) {
    FriendlyMatch().OnPlayerInvitationDeclined(friendID);
}

void SocialMenu::ShowNotificationMessageOnFriendlyMatch(const std::string& message) {
    // A message that comes while the screen is closed is dropped, not kept for its next opening.
    if (FriendlyMatch().IsOpen()) MenuNotificationMessage::ShowMessage(*FriendlyMatch().canvasTransform, message);
}

// The menu's owner must hold this view by the time a friendly match call arrives, as the lookup
// has no fallback. Build itself does not need it.
GUIViewFriendlyMatch& SocialMenu::FriendlyMatch() const {
    return *_menu.Owner().Find<GUIViewFriendlyMatch>();
}

}  // namespace korvalen
