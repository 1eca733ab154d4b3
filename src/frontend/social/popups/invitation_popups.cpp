/*
 * Holds what the popups do with a question from another player: keep who asked, show their card,
 * and pass the answer on. The setters store the room or seat and then call the shared Open, and
 * the buttons lead to the Accept or Decline of the concrete popup. Most answers go to
 * BackendManager under the id that Open stored, so that id must stay in place until the answer is
 * given.
 */
#include "frontend/social/popups/invitation_popups.h"

#include "base/log.h"
#include "client/gui/general/gui_view_loading.h"
#include "frontend/matchmaking/screens/gui_view_friendly_match.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "frontend/social/party_invitations.h"
#include "services/backend/backend_manager.h"

namespace korvalen {

// Overwrites the id and the card together, so an answer goes to the player on display even when
// the popup was already open for someone else.
void InvitationPopup::Open(const PlayerSummary& sender) {
    _friendID = sender.id;
    _card.Show(sender);
    Object().SetActive(true);
}

void InvitationPopup::Close() {
    Object().SetActive(false);
}

void RoomInvitePopup::SetRoomInvitePopup(const PlayerSummary& sender, std::string roomID) {
    _roomID = std::move(roomID);
    Open(sender);
}

// Joining comes first because its result decides the answer: if JoinInvitedRoom returns false, the
// inviter gets a decline instead of an acceptance.
void RoomInvitePopup::Accept() {
    // The inviter is waiting for an answer even when their room cannot be joined.
    if (!OrvoMenuManager::Instance()->Lobby().JoinInvitedRoom(_roomID)) return Decline();
    BackendManager::Instance()->AcceptRoomInvitation(FriendID());
    Close();
}

void RoomInvitePopup::Decline() {
    BackendManager::Instance()->DeclineRoomInvitation(FriendID());
    Close();
}

void JoinTeamRequestPopup::Accept() {
    const std::optional<std::string> room = CurrentRoomName();
    // With no room to offer, nothing is sent and the popup stays open, so the player can still
    // decline, or accept once there is a room.
    if (!room) return;
    log::Debug("There is already a room so i can accept join request");
    log::Debug("room Name: {}", *room);
    BackendManager::Instance()->AcceptJoinTeamRequest(FriendID(), *room);
    Close();
}

void JoinTeamRequestPopup::Decline() {
    BackendManager::Instance()->DeclineJoinTeamRequest(FriendID());
    Close();
}

void FriendlyMatchInvitationPopup::SetFriendlyMatchInvitationPopup(const PlayerSummary& sender, std::string roomID,
                                                                   int slot) {
    _roomID = std::move(roomID);
    _slot = slot;
    Open(sender);
}

void FriendlyMatchInvitationPopup::Accept() {
    OrvoMenuManager& menu = *OrvoMenuManager::Instance();
    // The room name is set before the switch, so the friendly match screen already has it when the
    // loading screen gives way to it.
    menu.Owner().Find<GUIViewFriendlyMatch>()->RoomName = _roomID;
    menu.Switch<GUIViewLoading>()->FinishWith<GUIViewFriendlyMatch>();
    Close();
}

void FriendlyMatchInvitationPopup::Decline() {
    BackendManager::Instance()->DeclineFriendlyMatch(FriendID(), _roomID, _slot);
    Close();
}

void FriendRequestPopup::OpenFriendRequestPanel(std::string friendName, int winCount, int goalCount) {
    // The id is left out, which also replaces the id of an earlier request, so an answer cannot go
    // to that sender. Wins are shown in the card's place for points.
    Open({.displayName = std::move(friendName), .point = winCount, .goal = goalCount});
}

void FriendRequestPopup::Accept() {
    if (FriendID().empty()) return Close();
    // There is no Close after sending, unlike in the other popups.
    BackendManager::Instance()->AcceptFriendRequest(FriendID());
}

void FriendRequestPopup::Decline() {
    if (FriendID().empty()) return Close();
    BackendManager::Instance()->DeclineFriendRequest(FriendID());
}

}  // namespace korvalen
