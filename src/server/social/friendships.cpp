/*
 * Keeps each friendship as two mirrored rows, one for each player's view, and moves them through
 * their states. A request writes Pending for the asker and Requested for the other; accepting
 * turns both to Accepted; ending deletes both. Functions read the caller's own row to decide what
 * is allowed, so the two rows must change in the same transaction. Accepting and ending also
 * notify the other player, while a new request sends nothing from here.
 */
#include "server/social/friendships.h"

#include "server/host/refusal.h"
#include "server/players/player_table.h"
#include "server/social/invitations.h"

namespace korvalen::server {

using protocol::Failure;
using protocol::FriendState;
using protocol::UserId;

namespace {

// Writes one side only; callers make a second call with the ids swapped.
void SetState(Database& database, const UserId& user, const UserId& other, FriendState state) {
    database.Execute("INSERT INTO friends VALUES ($1, $2, $3) ON CONFLICT (user_id, other_id) DO UPDATE SET state = $3",
                     {user, other, static_cast<int>(state)});
}

int64_t CountInState(Database& database, const UserId& user, FriendState state) {
    // COUNT yields a row even when nothing matches, so there is a number to dereference.
    return *database.QueryNumber("SELECT COUNT(*) FROM friends WHERE user_id = $1 AND state = $2",
                                 {user, static_cast<int>(state)});
}

// Requests that wait for the player do not count, or strangers could fill the list.
void RequireRoomForAFriend(Database& database, const UserId& user) {
    // With 150 friends and 48 own requests the sum is 198 and one more fits; at 199 it is refused.
    const int64_t count =
        CountInState(database, user, FriendState::Accepted) + CountInState(database, user, FriendState::Pending);
    RefuseUnless(count < kMostFriends, Failure::kNotAllowed, "The friend list is full");
}

void TellOfChange(Transaction& transaction, const User& user, const UserId& other) {
    Notify(transaction, user.realm, LoadOwnPlayer(transaction.database, user), {NoticeKind::FriendshipChanged, other});
}

}  // namespace

std::map<UserId, FriendState> LoadFriends(Database& database, const UserId& user) {
    std::map<UserId, FriendState> friends;
    database.Query("SELECT other_id, state FROM friends WHERE user_id = $1", {user},
                   [&](const SqlRow& row) { friends[row.Text(0)] = static_cast<FriendState>(row.Number(1)); });
    return friends;
}

std::optional<FriendState> FriendStateOf(Database& database, const UserId& user, const UserId& other) {
    // A malformed id gets the same answer as a stranger's, without a query.
    if (!IsUserId(other)) return std::nullopt;
    const std::optional<int64_t> state =
        database.QueryNumber("SELECT state FROM friends WHERE user_id = $1 AND other_id = $2", {user, other});
    if (!state) return std::nullopt;
    return static_cast<FriendState>(*state);
}

void RequestFriendship(Transaction& transaction, const User& user, const UserId& other) {
    Database& database = transaction.database;
    RefuseUnless(other != user.id, Failure::kInvalidRequest, "Players cannot be their own friend");
    RefuseUnless(FindPlayer(database, user.realm, other).has_value(), Failure::kNotFound, "There is no such player");

    const std::optional<FriendState> state = FriendStateOf(database, user.id, other);
    // The other asked first, so this is an acceptance, with its own check for room and its notice.
    if (state == FriendState::Requested) return AcceptFriendship(transaction, user, other);
    if (state) return;

    // Only the asker's list is checked here. The other's is checked if they accept.
    RequireRoomForAFriend(database, user.id);
    RefuseUnless(CountInState(database, other, FriendState::Requested) < kMostWaitingRequests, Failure::kNotAllowed,
                 "Too many requests are waiting for that player");
    SetState(database, user.id, other, FriendState::Pending);
    SetState(database, other, user.id, FriendState::Requested);
}

void AcceptFriendship(Transaction& transaction, const User& user, const UserId& other) {
    Database& database = transaction.database;
    const std::optional<FriendState> state = FriendStateOf(database, user.id, other);
    if (state == FriendState::Accepted) return;
    RefuseUnless(state == FriendState::Requested, Failure::kNotAllowed, "That player has not asked");

    // The asker's list needs no check, as their Pending row already counted and merely becomes
    // Accepted.
    RequireRoomForAFriend(database, user.id);
    SetState(database, user.id, other, FriendState::Accepted);
    SetState(database, other, user.id, FriendState::Accepted);
    TellOfChange(transaction, user, other);
}

void EndFriendship(Transaction& transaction, const User& user, const UserId& other) {
    // Rows come in pairs, so the caller's side alone tells whether there is anything to end.
    if (!FriendStateOf(transaction.database, user.id, other)) return;
    transaction.database.Execute(
        "DELETE FROM friends WHERE (user_id = $1 AND other_id = $2) OR (user_id = $2 AND other_id = $1)",
        {user.id, other});
    // The two calls differ on purpose. Everything the other had asked is forgotten, so a declined
    // player's next request can be announced again. The caller's own friend request record stays,
    // so withdrawing and asking again does not get round the quiet time.
    ForgetQuestions(transaction.database, other, user.id);
    ForgetInvitations(transaction.database, user.id, other);
    TellOfChange(transaction, user, other);
}

}  // namespace korvalen::server
