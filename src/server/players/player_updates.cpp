/*
 * Applies a batch of changes to a stored player and answers with the resulting values. A batch may
 * name a journal and the number of its first change; the highest number applied is kept per user
 * and journal, so a batch sent again skips what it did before. The journal's position and the
 * player are written through the same transaction.
 */
#include "server/players/player_updates.h"

#include <algorithm>

#include "protocol/backend/player_changes.h"
#include "server/host/refusal.h"
#include "server/players/player_table.h"

namespace korvalen::server {

namespace {

constexpr int kRememberedJournalsPerUser = 256;

// Records that the request's changes are applied, and returns how many of them, from the first, already were.
size_t AdvanceJournal(Transaction& transaction, const User& user, const protocol::ChangePlayer& request) {
    Database& database = transaction.database;
    const Bytes journal = AsBlob(request.position->journal);
    const int64_t first = request.position->first;
    const int64_t count = std::ssize(request.changes);

    const std::optional<int64_t> lastApplied = database.QueryNumber(
        "SELECT last_applied FROM journals WHERE user_id = $1 AND journal = $2", {user.id, journal});
    if (!lastApplied) {
        // Runs only for a journal without a row, before its row goes in, so a user ends up with at
        // most 257.
        database.Execute(
            "DELETE FROM journals WHERE user_id = $1 AND journal NOT IN "
            "(SELECT journal FROM journals WHERE user_id = $1 ORDER BY last_used DESC LIMIT $2)",
            {user.id, kRememberedJournalsPerUser});
    }
    // The larger number wins, so a late repeat of an old batch cannot move the position back.
    database.Execute(
        "INSERT INTO journals VALUES ($1, $2, $3, $4) "
        "ON CONFLICT (user_id, journal) DO UPDATE SET last_applied = $3, last_used = $4",
        {user.id, journal, std::max(lastApplied.value_or(0), first + count - 1), transaction.now.ticks});
    // With 5 applied, four changes from number 4 give 5 - 4 + 1 = 2: 4 and 5 are skipped, 6 and 7
    // are new. The clamp keeps the result a valid offset into the changes.
    return static_cast<size_t>(std::clamp<int64_t>(lastApplied.value_or(0) - first + 1, 0, count));
}

}  // namespace

std::vector<protocol::ServiceMessage> UpdatePlayer(Transaction& transaction, const User& user,
                                                   const protocol::ChangePlayer& request) {
    RefuseUnless(request.position || std::ranges::all_of(request.changes, protocol::IsValidChange),
                 protocol::Failure::kInvalidRequest, "That cannot be stored in a player object");

    protocol::PlayerObject player = LoadOwnPlayer(transaction.database, user);
    const size_t repeated = request.position ? AdvanceJournal(transaction, user, request) : 0;
    for (const auto& change : std::span(request.changes).subspan(repeated)) protocol::ApplyChange(player, change);
    SavePlayer(transaction.database, player);

    std::vector<protocol::ServiceMessage> answers;
    // Starts once the whole batch is applied, so that the answers carry final values; equal
    // answers go out once.
    for (const auto& change : request.changes) {
        const std::optional<protocol::ServiceMessage> answer = protocol::AnswerTo(change, player);
        if (answer && std::ranges::count(answers, *answer) == 0) answers.push_back(*answer);
    }
    return answers;
}

}  // namespace korvalen::server
