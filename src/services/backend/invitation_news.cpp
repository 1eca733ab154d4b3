/*
 * Turns invitation news into what the player sees, a popup or a short notice, by calling the menu
 * hooks found through the scene. Answers to a room invitation also take the sender off the
 * caller's list of invited players, which no other kind touches.
 */
#include "services/backend/invitation_news.h"

#include "base/log.h"
#include "services/menus/menu_hooks.h"
#include "services/menus/social_hooks.h"
#include "services/menus/tell.h"

namespace korvalen {

namespace {

// Prints the same fields for each kind, so for a room invitation, which carries no slot, the slot
// shown is just the default.
void LogHeadline(std::string_view headline, const InvitationNews& news) {
    const PlayerSummary& sender = news.sender;
    log::Debug("{} SenderID: {} RoomID: {} DisplayName: {} Point: {} Goal: {} Slot: {}", headline, sender.id,
               news.roomID, sender.displayName, sender.point, sender.goal, news.slot);
}

}  // namespace

void Present(const InvitationNews& news, Scene& scene, std::vector<std::string>& invitedPlayersIDs) {
    using enum InvitationNews::Kind;
    const PlayerSummary& sender = news.sender;
    // There is no default case: a kind added to the enum without a case here would be dropped
    // silently at run time, though compilers can warn of it.
    switch (news.kind) {
        case RoomInvite:
            LogHeadline("Received RoomInvitation from", news);
            return Tell(scene, &SocialPopups::ShowRoomInvitation, sender, news.roomID);
        case RoomInviteAccepted:
            log::Debug("RoomInvitation Accepted by SenderID: {}", sender.id);
            // Removes every entry with this ID, so one answer settles a friend who was listed
            // twice, and an ID that is not listed does no harm. An acceptance shows no notice.
            std::erase(invitedPlayersIDs, sender.id);
            return;
        case RoomInviteDeclined:
            log::Debug("RoomInvitation Declined by SenderID: {} DisplayName: {}", sender.id, sender.displayName);
            std::erase(invitedPlayersIDs, sender.id);
            return Tell(scene, &MenuToasts::ShowNotificationMessage, sender.displayName + " declined team invitation.");
        case JoinRequest: return Tell(scene, &SocialPopups::ShowJoinRequest, sender);
        case JoinRequestAccepted:
            log::Debug("Join Team Accepted Room Name: {}", news.roomID);
            return Tell(scene, &SocialPopups::OnJoinRequestAccepted, news.roomID);
        case JoinRequestDeclined:
            // Only the name is usable here, as ReadInvitationNews leaves the ID empty for this
            // kind.
            return Tell(scene, &MenuToasts::ShowNotificationMessage, sender.displayName + " declined join request.");
        case FriendlyMatchInvite:
            LogHeadline("FriendlyMatch Invite has just come!", news);
            return Tell(scene, &SocialPopups::ShowFriendlyMatchInvitation, sender, news.roomID, news.slot);
        case FriendlyMatchDeclined:
            LogHeadline("FriendlyMatch Declined by", news);
            // The first hook identifies the guest by ID; the second only shows the text, which
            // needs the name.
            Tell(scene, &FriendlyMatchGuests::OnFriendlyMatchInvitationDeclined, sender.id);
            return Tell(scene, &FriendlyMatchGuests::ShowNotificationMessageOnFriendlyMatch,
                        sender.displayName + " declined friendly match invitation.");
    }
}

// Only logs: it neither sends anything nor touches the menus.
void LogFriendlyMatchNotice(const std::string& friendID, const std::string& roomID, int slot) {
    log::Debug("Room name: {}", roomID);
    log::Debug("Slot: {}", slot);
    log::Debug("Room sent to: {}", friendID);
}

}  // namespace korvalen
