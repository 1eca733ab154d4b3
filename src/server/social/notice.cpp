/*
 * Puts a player's notice into the words of the realm's back end and queues it as a letter to the
 * receiver. A single table ties each kind to its name on either back end and to the values that
 * the live one's message carries. Notify looks a row up by kind and packs one of two message forms
 * from it; FindNoticeKind reads the same table the other way, from the live name to the kind.
 */
#include "server/social/notice.h"

#include <algorithm>

#include "protocol/backend/event_backend_messages.h"
#include "server/players/player_table.h"

namespace korvalen::server {

namespace {

namespace service = protocol::service;
namespace title = protocol::title;

// Indexes into byValue in AsServiceMessage, so the order here must be the order there.
enum Value { Id, Name, Points, Goals, Room, Slot, ServiceRoom };

struct Wording {
    NoticeKind kind;
    const char* title;  // on the second back end, if it has the notice
    const char* type;   // on the live one
    // In the order that the live message carries them; AsScriptMessage has fixed fields and does
    // not read this.
    std::vector<Value> values;
};

// Has a row for each NoticeKind, and must keep one, for Notify dereferences what it finds here.
const std::vector<Wording>& Wordings() {
    using enum NoticeKind;
    static const std::vector<Wording> wordings = {
        {RoomInvite, title::kRoomInvite, service::kRoomInvite, {Id, Room, Name, Points, Goals}},
        {AcceptRoomInvite, title::kRoomInvitationAccepted, service::kAcceptRoomInvite, {Id}},
        {DeclineRoomInvite, title::kRoomInvitationDecline, service::kDeclineRoomInvite, {Id, Name}},
        {RequestJoinTeam, title::kJoinTeamRequest, service::kRequestJoinTeam, {Id, Name, Points, Goals}},
        {AcceptJoinTeam, title::kJoinTeamAccepted, service::kAcceptJoinTeam, {Id, Name, Room}},
        {DeclineJoinTeam, title::kJoinTeamDeclined, service::kDeclineJoinTeam, {Name}},
        {FriendlyMatchInvite,
         title::kFriendlyMatchInvite,
         service::kFriendlyMatchInvite,
         {Id, Room, Name, Points, Goals, Slot}},
        {DeclineFriendlyMatch,
         title::kFriendlyMatchDecline,
         service::kDeclineFriendlyMatch,
         {Id, Room, Name, Points, Goals, Slot}},
        {FriendRequest, title::kFriendRequest, service::kFriendRequest, {Id}},
        {FriendOnline, title::kPlayerOnline, service::kFriendOnline, {Id, ServiceRoom}},
        {FriendOffline, title::kPlayerOffline, service::kFriendOffline, {Id}},
        {FriendshipChanged, nullptr, service::kRefreshFriendList, {}},
    };
    return wordings;
}

protocol::ServiceMessage AsServiceMessage(const Wording& wording, const protocol::PlayerObject& sender,
                                          const Notice& notice) {
    const protocol::ServiceValue byValue[] = {sender.key,    sender.displayName, sender.totalPoint,        sender.goal,
                                              notice.roomId, notice.slot,        ServiceRoomOf(sender.key)};
    protocol::ServiceMessage message{wording.type};
    // For AcceptJoinTeam, {Id, Name, Room} picks entries 0, 1 and 4: the sender's key, display
    // name and the notice's room id.
    for (const Value value : wording.values) message.values.push_back(byValue[value]);
    return message;
}

protocol::ScriptMessage AsScriptMessage(const Wording& wording, const protocol::PlayerObject& sender,
                                        const Notice& notice) {
    return {.title = wording.title,
            .senderId = sender.key,
            .displayName = sender.displayName,
            .roomID = notice.roomId,
            .point = sender.totalPoint,
            .goal = std::to_string(sender.goal),
            .slot = notice.slot};
}

}  // namespace

void Notify(Transaction& transaction, Realm realm, const protocol::PlayerObject& sender, const Notice& notice) {
    const Wording& wording = *std::ranges::find(Wordings(), notice.kind, &Wording::kind);
    if (realm == Realm::Live) {
        transaction.letters.push_back({notice.receiver, protocol::Pack(AsServiceMessage(wording, sender, notice))});
    } else if (wording.title) {
        // FriendshipChanged has no title, so outside the live realm it queues nothing.
        transaction.letters.push_back({notice.receiver, protocol::Pack(AsScriptMessage(wording, sender, notice))});
    }
}

std::optional<NoticeKind> FindNoticeKind(std::string_view name) {
    const auto wording = std::ranges::find(Wordings(), name, &Wording::type);
    // This leans on the enum's order: kinds from FriendOnline on are found in the table by name,
    // yet give nullopt just as an unknown name does.
    if (wording == Wordings().end() || wording->kind >= NoticeKind::FriendOnline) return std::nullopt;
    return wording->kind;
}

}  // namespace korvalen::server
