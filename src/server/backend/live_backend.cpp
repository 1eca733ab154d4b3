/*
 * Answers requests on the live realm: player updates, friendships, notices, player searches and
 * the service room. Most handlers run inside a transaction that context.Serve opens with the
 * access named at registration, and get the user along with the request. They check what the
 * client sent, then leave the work to the player and social functions. Joining the service room is
 * the exception, for it needs the peer itself and no transaction here.
 */
#include <charconv>

#include "server/backend/backend_context.h"
#include "server/players/player_table.h"
#include "server/players/player_updates.h"
#include "server/social/friendships.h"
#include "server/social/invitations.h"

namespace korvalen::server {

namespace {

using namespace protocol;
using Players = std::vector<PlayerObject>;

// The whole text must be one decimal number that fits an int: an empty text, "12x", " 12" and
// "+12" are all refused, while "-3" passes, so the range is not checked here.
int ParseSlot(const std::string& text) {
    int slot = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, slot);
    RefuseUnless(error == std::errc() && stop == end, Failure::kInvalidRequest, "The slot is not a number");
    return slot;
}

// The kind of a notice is itself a key, with the receiver as its value. Two kinds would overwrite
// each other in the one notice, so they are counted, and none or several are refused. A missing
// room or slot is not refused here and leaves the notice's default.
Notice ParseNotice(const JoinData& joinData) {
    Notice notice;
    int kinds = 0;
    for (const auto& [key, value] : joinData) {
        if (key == kRoomIdKey) {
            notice.roomId = value;
        } else if (key == kSlotKey) {
            notice.slot = ParseSlot(value);
        } else {
            const std::optional<NoticeKind> kind = FindNoticeKind(key);
            RefuseUnless(kind.has_value(), Failure::kNotAllowed, "A visitor can only leave a notice");
            notice.kind = *kind;
            notice.receiver = value;
            ++kinds;
        }
    }
    RefuseUnless(kinds == 1, Failure::kInvalidRequest, "A visitor leaves exactly one notice");
    return notice;
}

Done Visit(Transaction& transaction, const User& user, const VisitServiceRoom& request) {
    const Notice notice = ParseNotice(request.joinData);
    // Ties the room that is visited to the receiver named in the join data, so that the two cannot
    // disagree.
    RefuseUnless(request.roomId == ServiceRoomOf(notice.receiver), Failure::kNotAllowed,
                 "The notice is not for the owner of that room");
    RelayNotice(transaction, user, notice);
    return {};
}

Done ChangeFriends(Transaction& transaction, const User& user, const ChangeFriendship& request) {
    const std::string& type = request.message.type;
    const UserId& other = request.message.GetString(0);
    if (type == service::kMakeFriendRequest) {
        RequestFriendship(transaction, user, other);
    } else if (type == service::kAcceptFriendRequest) {
        AcceptFriendship(transaction, user, other);
    } else {
        RefuseUnless(type == service::kDeclineFriendRequest, Failure::kInvalidRequest, "The message is unknown");
        EndFriendship(transaction, user, other);
    }
    return {};
}

// Keys that repeat or match nobody in the user's realm are skipped, so the answer may be shorter
// than the keys and does not line up with them: A, B, A with B unknown gives A alone. Friends are
// filled in only for the user's own player.
Players LoadByKey(Transaction& transaction, const User& user, const LoadPlayers& request) {
    Players players;
    std::set<UserId> seen;
    for (const UserId& key : request.keys) {
        if (!seen.insert(key).second) continue;
        if (key == user.id) {
            players.push_back(LoadOwnPlayer(transaction.database, user));
            players.back().friends = LoadFriends(transaction.database, user.id);
        } else if (std::optional<PlayerObject> other = FindPlayer(transaction.database, user.realm, key)) {
            players.push_back(std::move(*other));
        }
    }
    return players;
}

Players LoadBest(Transaction& transaction, const User& user, const LoadLeaderboard&) {
    return LoadBestPlayers(transaction.database, user.realm, kLeaderboardSize);
}

Players LoadByName(Transaction& transaction, const User& user, const LoadByDisplayName& request) {
    return LoadPlayersByName(transaction.database, user.realm, request.start, kMostSearchResults);
}

}  // namespace

void ServeLiveBackend(const BackendContext& context) {
    using enum Storage::Access;
    context.Serve<ChangePlayer>(Realm::Live, Write, UpdatePlayer);
    context.Serve<ChangeFriendship>(Realm::Live, Write, ChangeFriends);
    context.Serve<VisitServiceRoom>(Realm::Live, Write, Visit);
    context.Serve<LoadPlayers>(Realm::Live, Read, LoadByKey);
    context.Serve<LoadLeaderboard>(Realm::Live, Read, LoadBest);
    context.Serve<LoadByDisplayName>(Realm::Live, Read, LoadByName);

    // The handler runs after this function has returned, so it keeps its own copy of the context.
    // The answer to the join goes out before the first service message.
    context.router.OnRequest<JoinServiceRoom>([context](Peer& peer, JoinServiceRoom, const auto& responder) {
        context.presence.GoOnline(peer, context.sessions.UserOf(peer, Realm::Live));
        responder.Succeed();
        peer.Send(ServiceMessage{service::kInit});
    });
}

}  // namespace korvalen::server
