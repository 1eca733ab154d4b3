/*
 * Registers the handlers of the event realm. Four requests go through Serve, which finds the user
 * and runs one of the functions here in a transaction. LogEvent goes to HandleEvent, which changes
 * the connection's presence directly or hands a script to the storage. Both ways ask the sessions
 * for the user, so each request needs a login to Realm::Events.
 */
#include <algorithm>

#include "server/backend/backend_context.h"
#include "server/backend/event_scripts.h"
#include "server/players/player_table.h"
#include "server/players/player_updates.h"
#include "server/social/friendships.h"

namespace korvalen::server {

namespace {

using namespace protocol;

PlayerObject LoadDetails(Transaction& transaction, const User& user, const LoadAccountDetails&) {
    return LoadOwnPlayer(transaction.database, user);
}

Done Rename(Transaction& transaction, const User& user, const ChangeAccountName& request) {
    // The same message that the kUpdatePlayerDataList script sends, so both ways of renaming go
    // through one update.
    UpdatePlayer(transaction, user, {{ServiceMessage{service::kChangeDisplayName, {request.displayName}}}});
    return {};
}

void RequireLeaderboard(const std::string& shortCode) {
    RefuseUnless(shortCode == kGlobalLeaderboard, Failure::kNotFound, "There is no such leaderboard");
}

LeaderboardEntry EntryOf(const PlayerObject& player, int rank) {
    return {player.key, player.displayName, rank, player.totalPoint};
}

// Ranks the player among the accepted friends that the request names. Needs friendIds to be set,
// as it is dereferenced without a check.
std::vector<PlayerObject> BestAmongFriends(Database& database, const User& user, const LoadRanking& request) {
    std::vector<PlayerObject> players{LoadOwnPlayer(database, user)};
    for (const auto& [id, state] : LoadFriends(database, user.id)) {
        // Goes through the stored friends rather than the ids sent, so an id sent twice adds one
        // entry and a stranger's id adds none.
        if (state == FriendState::Accepted && std::ranges::count(*request.friendIds, id) > 0) {
            players.push_back(FindPlayer(database, user.realm, id).value());
        }
    }
    // Most points first, then by key, so that ties have a fixed order: b with 50, c with 70 and a
    // with 50 become c, a, b.
    std::ranges::sort(players, {},
                      [](const PlayerObject& player) { return std::pair(-player.totalPoint, player.key); });
    // The player's own entry is cut like the others: with a count of 1 it stays only if it leads.
    players.resize(std::min<size_t>(players.size(), request.count));
    return players;
}

std::vector<LeaderboardEntry> Rank(Transaction& transaction, const User& user, const LoadRanking& request) {
    RequireLeaderboard(request.shortCode);
    // A list that is present but empty still means friends, and ranks the player alone. Without a
    // list, the realm's best are loaded.
    const std::vector<PlayerObject> players = request.friendIds
                                                  ? BestAmongFriends(transaction.database, user, request)
                                                  : LoadBestPlayers(transaction.database, user.realm, request.count);
    std::vector<LeaderboardEntry> entries;
    entries.reserve(players.size());
    // The rank is the place in this list, so friends are numbered 1, 2, 3 among themselves, and
    // equal points still get different ranks.
    for (int rank = 0; const PlayerObject& player : players) entries.push_back(EntryOf(player, ++rank));
    return entries;
}

LeaderboardEntry RankOwnPlayer(Transaction& transaction, const User& user, const LoadOwnRank& request) {
    RequireLeaderboard(request.shortCode);
    const PlayerObject player = LoadOwnPlayer(transaction.database, user);
    return EntryOf(player, RankOf(transaction.database, user.realm, player));
}

// The two events about presence concern the connection; all others are scripts on the database.
void HandleEvent(const BackendContext& context, Peer& peer, LogEvent request, const Responder<ScriptData>& responder) {
    // Also refuses a peer without a login, which GoOffline relies on. The reference points into
    // the sessions, so the closure below copies the user in case the session ends before the
    // script runs.
    const User& user = context.sessions.UserOf(peer, Realm::Events);
    if (request.key == event::kIamOnline) {
        context.presence.GoOnline(peer, user);
        responder.Succeed();
    } else if (request.key == event::kIamOffline) {
        context.sessions.GoOffline(peer);
        responder.Succeed();
    } else {
        const EventScript& script = ScriptFor(request.key);
        context.storage.Answer(responder, script.access,
                               [&script, user, request = std::move(request)](Transaction& transaction) {
                                   return script.run(transaction, user, request);
                               });
    }
}

}  // namespace

void ServeEventBackend(const BackendContext& context) {
    using enum Storage::Access;
    context.Serve<LoadAccountDetails>(Realm::Events, Read, LoadDetails);
    context.Serve<ChangeAccountName>(Realm::Events, Write, Rename);
    context.Serve<LoadRanking>(Realm::Events, Read, Rank);
    context.Serve<LoadOwnRank>(Realm::Events, Read, RankOwnPlayer);
    context.router.OnRequest<LogEvent>(std::bind_front(HandleEvent, context));
}

}  // namespace korvalen::server
