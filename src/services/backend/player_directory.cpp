/*
 * Sends lookups by rank, name and id to the back end, and turns the player objects that come back
 * into menu rows or a summary. The answers are handled in callbacks that hold `this`, so the
 * directory must outlive its requests. A search passes two length checks before it is sent, and
 * ends in ShowMatches, which picks the rows.
 */
#include "services/backend/player_directory.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/utf8.h"
#include "services/backend/friends.h"
#include "services/backend/logging_failure.h"
#include "services/menus/social_hooks.h"
#include "services/menus/social_wording.h"
#include "services/menus/tell.h"

namespace korvalen {

using protocol::PlayerObject;

namespace {

constexpr size_t kShortestSearch = 3;

}  // namespace

void PlayerDirectory::GetGlobalLeaderboard(const RankedPlayer& player) {
    Tell(_scene, &LeaguePanel::ShowPinnedPlayerRow, player);
    const auto onLoaded = [this](const std::vector<PlayerObject>& best) {
        std::vector<RankedPlayer> rows;
        for (const PlayerObject& user : best) {
            // The rank is the position in the answer, which must therefore come best first: the
            // third object gets rank 3.
            const int rank = static_cast<int>(rows.size()) + 1;
            rows.push_back({user.key, rank, user.displayName, user.totalPoint, user.key == _client.ConnectUserId()});
            if (rows.back().isPlayer) Tell(_scene, &LeaguePanel::ShowPinnedPlayerRow, rows.back());
        }
        Tell(_scene, &LeaguePanel::ShowGlobalLeaderboard, rows);
    };
    _client.LoadLeaderboard(onLoaded, LoggingFailure("Error loading global leaderboard: "));
}

void PlayerDirectory::SearchByDisplayName(const std::string& text) {
    Tell(_scene, &FriendPanels::ShowSearchResults, std::vector<FoundPlayer>());
    // Counts UTF-16 units, not bytes: "ab" makes 2 and is refused, while an emoji outside the
    // basic plane already counts as 2.
    if (utf8::Utf16Length(text) < kShortestSearch) {
        const std::string refusal = "Please enter minimum 3 character!";
        log::Debug("{}", refusal);
        Tell(_scene, &FriendPanels::ShowSearchRefusal, refusal);
        return Tell(_scene, &FriendPanels::ClearSearchInput);
    }
    // This limit counts code points, and a longer text is answered as not found without a request.
    if (utf8::Decode(text).size() > protocol::kLongestDisplayName) return ShowMatches(text, {});

    _client.LoadByDisplayName(
        utf8::ToLower(text), [this, text](const std::vector<PlayerObject>& users) { ShowMatches(text, users); },
        LoggingFailure("Error searching by displayname: "));
}

void PlayerDirectory::ShowMatches(const std::string& text, const std::vector<PlayerObject>& fromTextOn) const {
    const std::string start = utf8::ToLower(text);
    std::vector<FoundPlayer> rows;
    for (const PlayerObject& user : fromTextOn) {
        log::Debug("{}", user.key);
        // The player's own object is skipped before the prefix test, so it neither gets a row nor
        // ends the loop.
        if (user.key == _client.ConnectUserId()) continue;
        // Relies on name order from the text on: for "ann", Anna and Annie get rows, and Bob ends
        // the loop.
        if (!utf8::ToLower(user.displayName).starts_with(start)) break;
        rows.push_back({SummaryOf(user, _scene.GetClock().UtcNow()), _friends.IsFriend(user.key)});
    }
    if (rows.empty()) return Tell(_scene, &FriendPanels::ShowSearchNotFound, NotFoundText(text));
    Tell(_scene, &FriendPanels::ShowSearchResults, rows);
}

void PlayerDirectory::LoadProfile(const protocol::UserId& id, std::function<void(const PlayerSummary&)> action) {
    const auto onLoaded = [this, action = std::move(action)](const PlayerObject& user) {
        action(SummaryOf(user, _scene.GetClock().UtcNow()));
    };
    _client.LoadPlayerObject(id, onLoaded, LoggingFailure("Error loading profile for userid: " + id + " - "));
}

}  // namespace korvalen
