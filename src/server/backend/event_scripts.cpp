/*
 * Maps each event's key to a script: the access it needs and the function to run in the
 * transaction. Scripts that answer with data are plain functions marked Read. Those that write go
 * through Doing, mostly by way of Changing, Befriending or Relaying, which turn the event's
 * attributes into arguments for the player, friendship and notice functions. A missing attribute
 * is refused when the script runs, an unknown key already when it is looked up.
 */
#include "server/backend/event_scripts.h"

#include "base/utf8.h"
#include "server/host/refusal.h"
#include "server/players/player_table.h"
#include "server/players/player_updates.h"
#include "server/social/friendships.h"
#include "server/social/invitations.h"

namespace korvalen::server {

namespace {

using namespace protocol;
using enum Database::Access;

// The result refers into the event, so it must not be kept after the event is gone.
const ServiceValue& Attribute(const LogEvent& event, const char* name) {
    const auto attribute = event.attributes.find(name);
    RefuseUnless(attribute != event.attributes.end(), Failure::kInvalidRequest, "An attribute is missing");
    return attribute->second;
}

// An event that writes, and answers with nothing.
template <class Effect>
EventScript Doing(Effect effect) {
    // The effect is copied into a script that lives as long as the table, so it must hold its own
    // values and no references to a caller's locals.
    return {Write, [effect](Transaction& transaction, const User& user, const LogEvent& event) {
                effect(transaction, user, event);
                return ScriptData();
            }};
}

// Both names are kept as pointers and not copied, so they must be literals or constants that live
// as long as the program.
EventScript Changing(const char* change, const char* attribute) {
    return Doing([=](Transaction& transaction, const User& user, const LogEvent& event) {
        UpdatePlayer(transaction, user, {{ServiceMessage{change, {Attribute(event, attribute)}}}, event.position});
    });
}

// One wrapper for the three friendship events, which differ only in the function called. They name
// the other player in "FriendUserID", while the relayed notices use "FriendID".
EventScript Befriending(void (*change)(Transaction&, const User&, const UserId&)) {
    return Doing([=](Transaction& transaction, const User& user, const LogEvent& event) {
        change(transaction, user, TextOf(Attribute(event, "FriendUserID")));
    });
}

EventScript Relaying(NoticeKind kind) {
    return Doing([=](Transaction& transaction, const User& user, const LogEvent& event) {
        Notice notice{kind, TextOf(Attribute(event, "FriendID"))};
        // Only "FriendID" is required. A room or slot that was not sent leaves the notice's
        // default in place.
        if (event.attributes.contains("RoomID")) notice.roomId = TextOf(Attribute(event, "RoomID"));
        if (event.attributes.contains("Slot")) notice.slot = IntOf(Attribute(event, "Slot"));
        RelayNotice(transaction, user, notice);
    });
}

// The event's "Message" is not passed on: the other player sees the sender's stored name.
void RequestAndTell(Transaction& transaction, const User& user, const UserId& other) {
    RequestFriendship(transaction, user, other);
    // Read after the request has been made, so the notice depends on the state it left: Pending
    // tells the other player, while Accepted, for one, sends nothing.
    if (FriendStateOf(transaction.database, user.id, other) == FriendState::Pending) {
        RelayNotice(transaction, user, {NoticeKind::FriendRequest, other});
    }
}

// The login has already listed the player.
ScriptData CheckListed(Transaction& transaction, const User& user, const LogEvent&) {
    LoadOwnPlayer(transaction.database, user);
    return {};
}

void DeleteAccount(Transaction& transaction, const User& user, const LogEvent&) {
    DeletePlayer(transaction.database, user);
}

ScriptData ListFriends(Transaction& transaction, const User& user, const LogEvent&) {
    ScriptData data;
    for (const auto& [id, state] : LoadFriends(transaction.database, user.id)) {
        // Each friend is listed with its state, but only accepted ones go into friendIDs: with A
        // accepted and B pending, the list holds both and friendIDs only A. The call to value()
        // throws for an id without a player, so a friendship must not outlast either of its
        // players.
        data.friendsList.push_back({id, FindPlayer(transaction.database, user.realm, id).value().displayName, state});
        if (state == FriendState::Accepted) data.friendIDs.push_back(id);
    }
    return data;
}

ScriptData DescribePlayer(Transaction& transaction, const User& user, const LogEvent& event) {
    std::optional<PlayerObject> player =
        FindPlayer(transaction.database, user.realm, TextOf(Attribute(event, "userID")));
    RefuseUnless(player.has_value(), Failure::kNotFound, "There is no such player");
    return {.player = std::move(*player)};
}

ScriptData Search(Transaction& transaction, const User& user, const LogEvent& event) {
    const std::string start = utf8::ToLower(TextOf(Attribute(event, "DisplayName")));
    ScriptData data;
    // Every name starts with the empty text, so without this an empty search would match
    // everybody.
    if (start.empty()) return data;
    for (const PlayerObject& player : LoadPlayersByName(transaction.database, user.realm, start, kMostSearchResults)) {
        // Both sides are in lower case, so "an" finds "Anna". The limit applies to the players
        // loaded, so the answer may be shorter once the searcher's own entry is left out.
        if (player.key != user.id && utf8::ToLower(player.displayName).starts_with(start)) {
            data.playerIDs.push_back(player.key);
        }
    }
    return data;
}

ScriptData TellTime(Transaction& transaction, const User&, const LogEvent&) {
    // The divisor is the number of ticks in a millisecond, so this is whole milliseconds since the
    // Unix epoch: a moment 1.5 seconds after it gives 1500.
    return {.now = (transaction.now.ticks - DateTime::UnixEpoch().ticks) / (DateTime::kTicksPerSecond / 1000)};
}

}  // namespace

const EventScript& ScriptFor(const std::string& key) {
    // Built once, on the first call, and never changed, so references to its entries stay valid
    // while scripts wait in the storage. A new entry whose function changes anything must ask for
    // Write, as Doing does.
    static const std::map<std::string, EventScript> scripts = {
        {event::kUpdateInGameStatus, Changing(service::kInGameStatus, "InGameStatus")},
        {event::kUpdatePlayerDataList, Changing(service::kChangeDisplayName, "DisplayName")},
        {event::kTotalPoint, Changing(service::kTotalPoint, "TotalPoint")},
        {event::kGoal, Changing(service::kGoal, "Goal")},
        {event::kCreatePlayerDataList, {Read, CheckListed}},
        {event::kDeleteCurrentPlayerDeviceAccount, Doing(DeleteAccount)},
        {event::kFriendRequest, Befriending(RequestAndTell)},
        {event::kAcceptFriendRequest, Befriending(AcceptFriendship)},
        {event::kDeclineFriendRequest, Befriending(EndFriendship)},
        {event::kGetPlayerFriendsList, {Read, ListFriends}},
        {event::kGetOtherPlayerDetail, {Read, DescribePlayer}},
        {event::kSearchPlayer, {Read, Search}},
        {event::kRoomInvite, Relaying(NoticeKind::RoomInvite)},
        {event::kDeclineRoomInvitation, Relaying(NoticeKind::DeclineRoomInvite)},
        {event::kAcceptRoomInvitation, Relaying(NoticeKind::AcceptRoomInvite)},
        {event::kFriendlyMatchInvite, Relaying(NoticeKind::FriendlyMatchInvite)},
        {event::kFriendlyMatchDecline, Relaying(NoticeKind::DeclineFriendlyMatch)},
        {event::kAskToJoinTeam, Relaying(NoticeKind::RequestJoinTeam)},
        {event::kAcceptJoinTeam, Relaying(NoticeKind::AcceptJoinTeam)},
        {event::kDeclineJoinTeam, Relaying(NoticeKind::DeclineJoinTeam)},
        {event::kServerTime, {Read, TellTime}},
    };
    const auto script = scripts.find(key);
    // Thrown before HandleEvent hands anything to the storage, so an unknown event opens no
    // transaction.
    RefuseUnless(script != scripts.end(), Failure::kInvalidRequest, "The event is unknown");
    return script->second;
}

}  // namespace korvalen::server
