#pragma once

#include <string>
#include <vector>

#include "services/menus/player_rows.h"

namespace korvalen {

class Scene;

// An invitation from a friend, or a friend's answer to one, whichever back end it came through. The back ends pass on
// only answers to what the player has really asked.
struct InvitationNews {
    enum class Kind {
        RoomInvite,
        RoomInviteAccepted,
        RoomInviteDeclined,
        JoinRequest,
        JoinRequestAccepted,
        JoinRequestDeclined,
        FriendlyMatchInvite,
        FriendlyMatchDeclined,
    };

    Kind kind;
    PlayerSummary sender;
    std::string roomID;
    int slot = 0;
};

// Brings up its popup or toast, and strikes a friend who has answered off the list of those invited.
void Present(const InvitationNews& news, Scene& scene, std::vector<std::string>& invitedPlayersIDs);

// Logs where a friendly match's invitation or refusal went.
void LogFriendlyMatchNotice(const std::string& friendID, const std::string& roomID, int slot);

}  // namespace korvalen
