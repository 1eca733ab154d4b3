/*
 * Passes notices between players and remembers which questions are open, so that an answer goes
 * through only if it was asked for. RelayNotice checks the friendship, then either records a
 * question with an expiry, or finds and removes the question that the notice answers, and sends
 * the notice last. A friend request is recorded in the same table, but there the row serves to
 * keep repeats quiet. The Forget functions drop rows when a friendship ends.
 */
#include "server/social/invitations.h"

#include <fmt/core.h>

#include "protocol/backend/backend_messages.h"
#include "server/cluster/id_list.h"
#include "server/host/refusal.h"
#include "server/players/player_table.h"
#include "server/social/friendships.h"

namespace korvalen::server {

using protocol::Failure;

namespace {

// Nothing is returned for a kind that answers no question; RelayNotice then records the notice as
// a question itself.
std::optional<NoticeKind> QuestionAnsweredBy(NoticeKind kind) {
    using enum NoticeKind;
    switch (kind) {
        case AcceptRoomInvite:
        case DeclineRoomInvite: return RoomInvite;
        case AcceptJoinTeam:
        case DeclineJoinTeam: return RequestJoinTeam;
        case DeclineFriendlyMatch: return FriendlyMatchInvite;
        default: return std::nullopt;
    }
}

void OpenQuestion(Transaction& transaction, const User& asker, const Notice& question, double seconds) {
    // Clears out expired rows of all players, so the table is swept whenever a question is opened.
    transaction.database.Execute("DELETE FROM open_questions WHERE expiry < $1", {transaction.now.ticks});
    // There is one row for each asker, asked player and kind. A second room invitation to the same
    // friend replaces the first one's room and slot and starts its time anew.
    transaction.database.Execute(
        "INSERT INTO open_questions VALUES ($1, $2, $3, $4, $5, $6) "
        "ON CONFLICT (asker_id, asked_id, kind) DO UPDATE SET room_id = $4, slot = $5, expiry = $6",
        {asker.id, question.receiver, static_cast<int>(question.kind), AsBlob(question.roomId), question.slot,
         transaction.now.AddSeconds(seconds).ticks});
}

// A question is still open at the very tick of its expiry, which matches the sweep in
// OpenQuestion: that deletes only what is strictly older.
bool IsOpen(Transaction& transaction, const User& asker, const Notice& question) {
    return transaction.database
        .QueryNumber(
            "SELECT 1 FROM open_questions WHERE asker_id = $1 AND asked_id = $2 AND kind = $3 AND expiry >= $4",
            {asker.id, question.receiver, static_cast<int>(question.kind), transaction.now.ticks})
        .has_value();
}

// The roles are swapped in an answer. If A invited B, B's answer has A as its receiver, so the row
// sought has A as asker and B as asked.
void CloseQuestion(Transaction& transaction, const User& asked, NoticeKind question, const Notice& answer) {
    bool wasAsked = false;
    // Finding and deleting are one statement, so a question can be answered once. An expired or
    // absent row never reaches the callback, and wasAsked stays false. On a mismatched room or
    // slot the row is already deleted when the refusal is thrown, so the newer invitation survives
    // only if the transaction is rolled back.
    transaction.database.Query(
        "DELETE FROM open_questions WHERE asker_id = $1 AND asked_id = $2 AND kind = $3 AND expiry >= $4 "
        "RETURNING room_id, slot",
        {answer.receiver, asked.id, static_cast<int>(question), transaction.now.ticks}, [&](const SqlRow& row) {
            // Declining an older invitation must not free the seat of a newer one.
            wasAsked = question != NoticeKind::FriendlyMatchInvite ||
                       (row.Blob(0) == AsBlob(answer.roomId) && row.Number(1) == answer.slot);
        });
    RefuseUnless(wasAsked, Failure::kNotAllowed, "That player has not asked");
}

}  // namespace

void RelayNotice(Transaction& transaction, const User& sender, const Notice& notice) {
    Database& database = transaction.database;
    // Empty for strangers and malformed ids, which both branches below then refuse.
    const std::optional<protocol::FriendState> state = FriendStateOf(database, sender.id, notice.receiver);
    RefuseUnless(notice.roomId.size() <= protocol::kLongestRoomId, Failure::kInvalidRequest, "The room id is too long");

    if (notice.kind == NoticeKind::FriendRequest) {
        // RequestFriendship has to come first, as it is what makes the sender's side Pending.
        RefuseUnless(state == protocol::FriendState::Pending, Failure::kNotAllowed, "No friend request is open");
        // A repeat within the quiet time ends without an error or a notice, and does not prolong
        // that time.
        if (IsOpen(transaction, sender, notice)) return;
        OpenQuestion(transaction, sender, notice, kFriendRequestQuietSeconds);
    } else {
        RefuseUnless(state == protocol::FriendState::Accepted, Failure::kNotAllowed, "That player is not a friend");
        // Only friends must be online; a friend request may go to a player who is not.
        RefuseUnless(FindPlayer(database, sender.realm, notice.receiver).value().online, Failure::kNotFound,
                     "That player is offline");
        if (const std::optional<NoticeKind> question = QuestionAnsweredBy(notice.kind)) {
            CloseQuestion(transaction, sender, *question, notice);
        } else {
            OpenQuestion(transaction, sender, notice, kQuestionLifetimeSeconds);
        }
    }
    Notify(transaction, sender.realm, LoadOwnPlayer(database, sender), notice);
}

std::set<protocol::UserId> FindFriendsAmong(Transaction& transaction, const protocol::UserId& user,
                                            const std::set<protocol::UserId>& others) {
    std::set<protocol::UserId> found;
    // An empty IN list is a syntax error in PostgreSQL.
    if (others.empty()) return found;
    // These two must go in before the ids, because the statement refers to them as $1 and $2.
    std::vector<SqlValue> arguments{user, static_cast<int>(protocol::FriendState::Accepted)};
    const std::string list = AppendIdList(arguments, others);
    transaction.database.Query(
        fmt::format("SELECT other_id FROM friends WHERE user_id = $1 AND state = $2 AND other_id IN ({})", list),
        arguments, [&](const SqlRow& row) { found.insert(row.Text(0)); });
    return found;
}

// Works in one direction only; what the asked player has asked in return stays.
void ForgetQuestions(Database& database, const protocol::UserId& asker, const protocol::UserId& asked) {
    database.Execute("DELETE FROM open_questions WHERE asker_id = $1 AND asked_id = $2", {asker, asked});
}

void ForgetInvitations(Database& database, const protocol::UserId& asker, const protocol::UserId& asked) {
    // The friend request row is spared because RelayNotice measures the quiet time by it.
    database.Execute("DELETE FROM open_questions WHERE asker_id = $1 AND asked_id = $2 AND kind <> $3",
                     {asker, asked, static_cast<int>(NoticeKind::FriendRequest)});
}

}  // namespace korvalen::server
