/*
 * Carries out invitations into the player's party and requests to join a friend's. A row hands
 * ActOnFreshStatus an action, such as InviteAndAwaitAnswer or AskToJoinParty, and a refusal, and
 * the status that comes back decides which of them runs. The state is shared through
 * BackendManager: invitedPlayersIDs holds the friends still to answer, and friendToInviteID the
 * one waiting for a room.
 */
#include "frontend/social/party_invitations.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "platform/rooms/room_network.h"
#include "services/backend/backend_manager.h"

namespace korvalen {

std::optional<std::string> CurrentRoomName() {
    const Room* room = OrvoMenuManager::Instance()->GetScene().Services().Get<RoomNetwork>().CurrentRoom();
    if (!room) return {};
    return room->name;
}

bool IsInvited(const std::string& friendID) {
    return std::ranges::count(BackendManager::Instance()->invitedPlayersIDs, friendID) > 0;
}

void InviteIntoParty(const std::string& friendID) {
    OrvoMenuManager& menu = *OrvoMenuManager::Instance();
    BackendManager& backend = *BackendManager::Instance();
    // The player has set off for a match while the friend's presence was loading.
    if (!menu.IsOpen()) return;

    menu.OneHomeButtonPressed();
    if (const auto room = CurrentRoomName()) return backend.InviteFriendToRoom(friendID, *room);
    // Without a room there is nothing to invite into yet, so the id is left with the back end
    // before the creation starts.
    backend.friendToInviteID = friendID;
    menu.Lobby().OnPremadeCreateButtonPressed();
}

// InviteIntoParty gives up silently once the menu is closed, so the check is repeated here:
// without it, a friend who was sent nothing would count as invited.
void InviteAndAwaitAnswer(const std::string& friendID) {
    if (!OrvoMenuManager::Instance()->IsOpen()) return;
    InviteIntoParty(friendID);
    if (!IsInvited(friendID)) BackendManager::Instance()->invitedPlayersIDs.push_back(friendID);
}

void AskToJoinParty(const std::string& friendID) {
    BackendManager::Instance()->AskToJoinTeam(friendID);
    OrvoMenuManager::Instance()->OneHomeButtonPressed();
}

void ActOnFreshStatus(const std::string& friendID, std::string wanted,
                      std::function<void(const std::string& friendID)> act, StatusAction refuse) {
    // The answer may come after this function has returned, so the callback owns copies of the id,
    // the wanted status and both actions.
    const auto decide = [friendID, wanted = std::move(wanted), act = std::move(act),
                         refuse = std::move(refuse)](const std::string& status) {
        if (status == wanted) return act(friendID);
        refuse(status);
    };
    BackendManager::Instance()->LoadFriendStatusAction(friendID, OrvoMenuManager::Instance()->Guard(decide));
}

StatusAction RefusalOfInvitation(const PresenceLine& presence, const Handle<ui::Button>& inviteButton) {
    // The handles are copied, since the references passed in need not outlive this call.
    return [presence, inviteButton](const std::string& status) {
        presence.ShowStatus(status);
        inviteButton->SetInteractable(false);
    };
}

}  // namespace korvalen
