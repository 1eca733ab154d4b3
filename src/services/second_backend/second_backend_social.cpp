/*
 * Sends the player's friend requests and invitations as events, and sorts the messages that the
 * back end pushes. A message is told apart by its title: friend requests and online or offline
 * notices are handled directly, while invitation titles become an InvitationNews that is presented
 * to the scene. In the other direction, most invitation calls go through SendToFriend, which adds
 * the friend's id. Init has to run after Awake, which makes the client it subscribes to.
 */
#include <charconv>

#include "base/log.h"
#include "services/backend/current_room.h"
#include "services/backend/invitation_news.h"
#include "services/menus/social_hooks.h"
#include "services/menus/tell.h"
#include "services/second_backend/second_backend_manager.h"

// SecondBackendManager's friend requests, invitations and pushed messages.
namespace korvalen {

namespace event = protocol::event;
namespace title = protocol::title;

namespace {

std::optional<InvitationNews> ReadInvitationNews(const protocol::ScriptMessage& message) {
    using enum InvitationNews::Kind;
    constexpr std::pair<std::string_view, InvitationNews::Kind> kKinds[] = {
        {title::kRoomInvite, RoomInvite},
        {title::kRoomInvitationAccepted, RoomInviteAccepted},
        {title::kRoomInvitationDecline, RoomInviteDeclined},
        {title::kJoinTeamRequest, JoinRequest},
        {title::kJoinTeamAccepted, JoinRequestAccepted},
        {title::kJoinTeamDeclined, JoinRequestDeclined},
        {title::kFriendlyMatchInvite, FriendlyMatchInvite},
        {title::kFriendlyMatchDecline, FriendlyMatchDeclined},
    };
    PlayerSummary sender{message.senderId, message.displayName, message.point};
    // The goal count arrives as text, unlike the points. Parsing stops at the first character that
    // does not fit, so "12" gives 12, while an empty or non-numeric text leaves sender.goal as it
    // was initialised.
    std::from_chars(message.goal.data(), message.goal.data() + message.goal.size(), sender.goal);
    for (const auto& [name, kind] : kKinds) {
        if (name == message.title) return InvitationNews{kind, sender, message.roomID, message.slot};
    }
    // The title belongs to no invitation, and GetMessages then does nothing more with the message.
    return std::nullopt;
}

}  // namespace

void SecondBackendManager::Init() {
    // Dropping the earlier subscription lets Init be called again without each message being
    // handled twice.
    _client->messageReceived.Unsubscribe(*this);
    _client->messageReceived.Subscribe(*this, [this](const protocol::ScriptMessage& message) { GetMessages(message); });
}

void SecondBackendManager::GetMessages(const protocol::ScriptMessage& message) {
    log::Debug("Title{}", message.title);
    if (message.title == title::kFriendRequest) {
        OnFriendRequest(message.displayName);
    } else if (message.title == title::kPlayerOnline) {
        // The popup is held back while the current room is full. The offline notice below has no
        // such condition and goes to the lists.
        if (!IsCurrentRoomFull(GetScene())) Tell(GetScene(), &SocialPopups::OpenFriendOnlinePopup, message.displayName);
    } else if (message.title == title::kPlayerOffline) {
        _lists->OnFriendOffline(message.senderId, message.displayName);
    } else if (const std::optional<InvitationNews> news = ReadInvitationNews(message)) {
        Present(*news, GetScene(), invitedPlayersIDs);
    }
}

void SecondBackendManager::OnFriendRequest(const std::string& senderName) {
    log::Debug("You have a friendRequest from: {}", senderName);
    // Looked up with Find because the panels may be absent. If they are there and open, reloading
    // them shows the new request at once; otherwise the button's notification is asked for.
    const auto* panels = GetScene().Services().Find<FriendPanels>();
    if (panels && panels->AreFriendPanelsOpen()) return RefreshAllFriendPanel();
    Tell(GetScene(), &FriendPanels::ShowFriendButtonNotification);
}

void SecondBackendManager::AddToPlayerFriendsListDocument(const std::string& id) {
    // The message is the sender's own name as last set by ChangeDisplayName. These friend events
    // name the other player under "FriendUserID", whereas SendToFriend uses "FriendID".
    _client->LogEvent(event::kFriendRequest, {{"FriendUserID", id}, {"Message", displayName}});
}

void SecondBackendManager::AcceptFriendRequest(const std::string& id) {
    _client->LogEvent(event::kAcceptFriendRequest, {{"FriendUserID", id}});
    // The panel is hidden straight after the request is sent, without waiting for an answer.
    Tell(GetScene(), &FriendPanels::HideFriendRequestPanel);
}

void SecondBackendManager::DeclineFriendRequest(const std::string& id) {
    _client->LogEvent(event::kDeclineFriendRequest, {{"FriendUserID", id}});
    Tell(GetScene(), &FriendPanels::HideFriendRequestPanel);
}

void SecondBackendManager::SendToFriend(const char* key, const std::string& friendID,
                                        protocol::EventAttributes details) {
    // The details were taken by value, so the id is added to this call's own copy. An invitation
    // with RoomID "r1" to friend "p7" is sent with both RoomID "r1" and FriendID "p7".
    details["FriendID"] = friendID;
    _client->LogEvent(key, std::move(details));
}

void SecondBackendManager::InviteFriendToRoom(const std::string& friendID, const std::string& roomID) {
    log::Debug("Room Invite sending..");
    if (!friendID.empty()) SendToFriend(event::kRoomInvite, friendID, {{"RoomID", roomID}});
    log::Debug("Room name: {}", roomID);
    log::Debug("Room sent to: {}", friendID);
    // Cleared last, since a caller may pass this very member as friendID; clearing it earlier
    // would empty the id before it is sent and logged.
    friendToInviteID.clear();
}

void SecondBackendManager::AcceptRoomInvitation(const std::string& friendID) {
    SendToFriend(event::kAcceptRoomInvitation, friendID);
}

void SecondBackendManager::DeclineRoomInvitation(const std::string& friendID) {
    SendToFriend(event::kDeclineRoomInvitation, friendID);
}

void SecondBackendManager::AskToJoinTeam(const std::string& friendID) {
    SendToFriend(event::kAskToJoinTeam, friendID);
}

void SecondBackendManager::AcceptJoinTeamRequest(const std::string& friendID, const std::string& roomID) {
    // The answer names the room, because the request from AskToJoinTeam carries only a friend's
    // id.
    SendToFriend(event::kAcceptJoinTeam, friendID, {{"RoomID", roomID}});
}

void SecondBackendManager::DeclineJoinTeamRequest(const std::string& friendID) {
    SendToFriend(event::kDeclineJoinTeam, friendID);
}

void SecondBackendManager::InviteFriendlyMatch(const std::string& friendID, const std::string& roomID, int slot) {
    log::Debug("FriendlyMatch Invite sending..");
    // An empty id sends nothing, but the notice below is logged all the same.
    if (!friendID.empty()) SendToFriend(event::kFriendlyMatchInvite, friendID, {{"RoomID", roomID}, {"Slot", slot}});
    LogFriendlyMatchNotice(friendID, roomID, slot);
}

void SecondBackendManager::DeclineFriendlyMatch(const std::string& friendID, const std::string& roomID, int slot) {
    log::Debug("Decline Friendly Match..");
    if (!friendID.empty()) SendToFriend(event::kFriendlyMatchDecline, friendID, {{"RoomID", roomID}, {"Slot", slot}});
    LogFriendlyMatchNotice(friendID, roomID, slot);
}

}  // namespace korvalen
