/*
 * Fills the friend, search and leaderboard panels from a back end that answers by events. A list
 * of friends or found players takes two steps: one request brings entries or ids, then each of
 * them needs its own detail request, and the panel is shown again for every row that arrives. The
 * rows therefore stand in the order of the answers. A list is restarted before its callbacks are
 * wrapped by its Guard, so that they belong to the new load. The friends' leaderboard rows are
 * kept too, since a search uses them to mark friends, and the online rows also decide whom the
 * popup announces.
 */
#include "services/second_backend/player_lists.h"

#include <algorithm>

#include "base/clock.h"
#include "base/log.h"
#include "services/backend/current_room.h"
#include "services/backend/logging_failure.h"
#include "services/menus/social_hooks.h"
#include "services/menus/social_wording.h"
#include "services/menus/tell.h"

namespace korvalen {

using namespace protocol::event;
using protocol::FriendEntry;
using protocol::FriendState;
using protocol::kGlobalLeaderboard;
using protocol::kLeaderboardSize;
using protocol::ScriptData;
using Delivery = EventBackendClient::Delivery;
using Entries = EventBackendClient::Entries;

void PlayerLists::RefreshAllFriendPanel() {
    _found.Restart();
    Tell(_scene, &FriendPanels::ResetSearch);
    GetFriendsList();
}

// Shows the restarted lists first, then makes one request whose answer feeds the leaderboard, the
// online friends and the requests.
void PlayerLists::GetFriendsList() {
    _onlineFriends.Restart();
    _requests.Restart();
    Tell(_scene, &FriendPanels::ShowOnlineFriends, _onlineFriends.rows);
    Tell(_scene, &FriendPanels::ShowFriendRequests, _requests.rows);
    // Empties the kept rows as well, so until the ranking arrives a search marks nobody as a
    // friend.
    ShowFriendsList({});

    LoadFriendEntries(_onlineFriends.load.Guard([this](const ScriptData& answer) {
        GetFriendLeaderboard(answer.friendIDs);
        // The badge counts the received requests of the list, whether or not their details come.
        int requestCount = 0;
        for (const FriendEntry& entry : answer.friendsList) {
            ListFriend(entry);
            if (entry.status == FriendState::Requested) ++requestCount;
            // Told anew for each entry: Requested, Accepted, Requested shows 1, 1 and 2.
            Tell(_scene, &FriendPanels::ShowReceivedRequestCount, requestCount);
        }
        // Waits only for the entries: the ranking and the details have been asked for, but need
        // not have arrived.
        Tell(_scene, &FriendPanels::OnFriendListsLoaded);
    }));
}

// An accepted friend gets a row only if the detail says they are online. An entry in any other
// state goes to the requests, as received if it is Requested and as pending otherwise.
void PlayerLists::ListFriend(const FriendEntry& entry) {
    if (entry.status == FriendState::Accepted) {
        LoadFriendDetail(entry, _onlineFriends.load.Guard([this](const PlayerSummary& user) {
            if (!user.online) return;
            _onlineFriends.rows.push_back(user);
            Tell(_scene, &FriendPanels::ShowOnlineFriends, _onlineFriends.rows);
        }));
    } else {
        // The entry is copied into the callback, which needs its name and status when the detail
        // arrives.
        LoadFriendDetail(entry, _requests.load.Guard([this, entry](PlayerSummary user) {
            user.displayName = entry.displayName;
            _requests.rows.push_back({std::move(user), entry.status == FriendState::Requested});
            Tell(_scene, &FriendPanels::ShowFriendRequests, _requests.rows);
        }));
    }
}

void PlayerLists::GetFriendLeaderboard(const std::vector<std::string>& ids) {
    const auto show = [this](const Entries& entries) { ShowFriendsList(Ranked(entries)); };
    _client.LoadRanking({kGlobalLeaderboard, kLeaderboardSize, ids}, show, {});
}

// Replaces the rows kept for ListFoundPlayers together with those on the panel, so the two stay in
// step.
void PlayerLists::ShowFriendsList(std::vector<RankedPlayer> rows) {
    _friendRows = std::move(rows);
    Tell(_scene, &FriendPanels::ShowFriendLeaderboard, _friendRows);
}

// The slot travels with every showing, so the menu knows which place the rows are for. With A and
// C online and B offline, it is shown no rows, then one, then two.
void PlayerLists::GetOnlineFriendsForFriendlyMatch(int slot) {
    log::Debug("Friendly Match Online friends coming..");
    const auto show = [this, slot] { Tell(_scene, &FriendlyMatchGuests::ShowFriendsForSlot, _guests.rows, slot); };
    _guests.Restart();
    show();

    // Guarded once, right after the restart, and shared by all the detail requests of this load.
    const DetailHandler add = _guests.load.Guard([this, show](const PlayerSummary& user) {
        if (!user.online) return;
        _guests.rows.push_back(user);
        show();
    });
    LoadFriendEntries([this, add](const ScriptData& answer) {
        for (const FriendEntry& entry : answer.friendsList) {
            if (entry.status == FriendState::Accepted) LoadFriendDetail(entry, add);
        }
    });
}

void PlayerLists::CheckOnlineFriendsForPopup() {
    log::Debug("Online Friends checking...");
    // A full room ends the check here, without reloading the friends.
    if (IsCurrentRoomFull(_scene)) return Tell(_scene, &SocialPopups::CloseFriendOnlinePopup);
    log::Debug("Team is not full");
    GetAnOnlineFriendName();
}

// Goes by the rows from before the reload that it starts.
void PlayerLists::GetAnOnlineFriendName() {
    // A copy, because the reload restarts the list that holds these rows.
    const std::vector<PlayerSummary> online = _onlineFriends.rows;
    GetFriendsList();

    auto* popups = _scene.Services().Find<SocialPopups>();
    if (!popups) return;
    if (online.empty()) return popups->CloseFriendOnlinePopup();
    // Read before the loop, since closing the popup empties the name.
    const std::string announced = popups->AnnouncedFriend();
    // Looks for a friend in the menu other than the one announced, so that repeated checks move
    // on. With Ann announced and Ann and Bob in the menu, Ann closes the popup and Bob opens it;
    // with Ann alone it stays closed.
    for (const PlayerSummary& user : online) {
        if (user.inGameStatus != presence::kMenu) continue;
        if (user.displayName != announced) return popups->OpenFriendOnlinePopup(user.displayName);
        popups->CloseFriendOnlinePopup();
    }
}

void PlayerLists::OnFriendOffline(const std::string& id, const std::string& name) {
    // Removed before the check below, which goes by these rows and could otherwise still count the
    // friend who has left.
    std::erase_if(_onlineFriends.rows, [&](const PlayerSummary& user) { return user.id == id; });
    const auto* popups = _scene.Services().Find<SocialPopups>();
    if (popups && popups->AnnouncedFriend() == name) CheckOnlineFriendsForPopup();
}

void PlayerLists::SearchByDisplayName(const std::string& text) {
    _found.Restart();
    _client.LogEvent(kSearchPlayer, {{"DisplayName", text}}, Delivery::Once,
                     _found.load.Guard([this, text](const ScriptData& answer) {
                         ListFoundPlayers(text, answer.playerIDs);
                         // The input is cleared once the answer is in, whether or not it found
                         // anyone.
                         Tell(_scene, &FriendPanels::ClearSearchInput);
                     }));
    Tell(_scene, &FriendPanels::ShowSearchResults, _found.rows);
}

void PlayerLists::ListFoundPlayers(const std::string& text, const std::vector<std::string>& ids) {
    log::Debug("id count: {}", ids.size());
    if (ids.empty()) return Tell(_scene, &FriendPanels::ShowSearchNotFound, NotFoundText(text));

    const DetailHandler add = _found.load.Guard([this](const PlayerSummary& user) {
        // A friend is whoever has a row in the friends list as it is shown, the player's own row among them.
        _found.rows.push_back({user, std::ranges::count(_friendRows, user.id, &RankedPlayer::id) > 0});
        Tell(_scene, &FriendPanels::ShowSearchResults, _found.rows);
    });
    // A player whose detail fails is logged and left out, while the others still get their rows.
    for (const std::string& id : ids) LoadDetail(id, add, LoggingFailure("Error loading player " + id + ": "));
}

// The pinned row and the board are separate requests, and either may arrive first.
void PlayerLists::GetGlobalLeaderboard() {
    GetPlayerLeaderboardResult();
    const auto show = [this](const Entries& entries) {
        Tell(_scene, &LeaguePanel::ShowGlobalLeaderboard, Ranked(entries));
    };
    // Passes no ids, unlike GetFriendLeaderboard, which limits the ranking to friends.
    _client.LoadRanking({kGlobalLeaderboard, kLeaderboardSize}, show, {});
}

void PlayerLists::GetPlayerLeaderboardResult() {
    const auto pin = [this](const protocol::LeaderboardEntry& own) {
        log::Debug("Player Rank: {}", own.rank);
        // Only the rank and the points come from the answer; the id and name are the player's own,
        // held here.
        Tell(_scene, &LeaguePanel::ShowPinnedPlayerRow, RankedPlayer{_userID, own.rank, _displayName, own.point, true});
    };
    _client.LoadOwnRank(kGlobalLeaderboard, pin, LoggingFailure("Get Player Score Leaderboard: FAIL with error "));
}

// Does not guard the callback: a caller whose answer may come too late must wrap it, or what it
// passes on.
void PlayerLists::LoadFriendEntries(std::function<void(const ScriptData&)> onLoaded) {
    _client.LogEvent(kGetPlayerFriendsList, {}, Delivery::Once, std::move(onLoaded));
}

void PlayerLists::LoadFriendDetail(const FriendEntry& entry, DetailHandler onLoaded) {
    // Holds its own copy of the entry, as the answer it came from may be gone by the time of a
    // failure.
    LoadDetail(entry.userID, std::move(onLoaded), [entry](const protocol::Failure&) {
        log::Warning("GetOtherPlayerDetail Event has errors on GetFriendsList's {} friend with id: {}",
                     entry.status == FriendState::Accepted ? "accepted" : "non-accepted", entry.userID);
    });
}

void PlayerLists::LoadDetail(const std::string& id, DetailHandler onLoaded, FailureHandler onFailure) {
    // "Last seen" is worked out when the answer arrives, not when it was asked for.
    const auto summarize = [this, onLoaded = std::move(onLoaded)](const ScriptData& answer) {
        onLoaded(SummaryOf(answer.player, _scene.GetClock().UtcNow()));
    };
    _client.LogEvent(kGetOtherPlayerDetail, {{"userID", id}}, Delivery::Once, summarize, std::move(onFailure));
}

// Takes each rank from its entry instead of counting rows, and marks the player's own row by id.
std::vector<RankedPlayer> PlayerLists::Ranked(const Entries& entries) const {
    std::vector<RankedPlayer> rows;
    for (const protocol::LeaderboardEntry& entry : entries) {
        rows.push_back({entry.userId, entry.rank, entry.userName, entry.point, entry.userId == _userID});
    }
    return rows;
}

}  // namespace korvalen
