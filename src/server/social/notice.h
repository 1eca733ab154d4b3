#pragma once

#include "protocol/backend/player_object.h"
#include "server/players/user.h"
#include "server/storage/transaction.h"

namespace korvalen::server {

// The numbers are stored.
enum class NoticeKind {
    RoomInvite,
    AcceptRoomInvite,
    DeclineRoomInvite,
    RequestJoinTeam,
    AcceptJoinTeam,
    DeclineJoinTeam,
    FriendlyMatchInvite,
    DeclineFriendlyMatch,
    FriendRequest,

    // Only the server sends these.
    FriendOnline,
    FriendOffline,
    FriendshipChanged,
};

// Something that one player is told about another, in the terms that both back ends share.
struct Notice {
    NoticeKind kind = NoticeKind::FriendRequest;
    protocol::UserId receiver;
    std::string roomId;
    int slot = 0;
};

// Words the notice as the realm's back end does, and adds it to the transaction's letters.
void Notify(Transaction& transaction, Realm realm, const protocol::PlayerObject& sender, const Notice& notice);

// The kind that the live back end calls by this name, if it is one that a player may send.
std::optional<NoticeKind> FindNoticeKind(std::string_view name);

}  // namespace korvalen::server
