/*
 * Keeps one cache of player objects for each friend state and draws the friend panels and the
 * online popup from them. A full refresh loads the player's own object for the states, then the
 * users it names, and refills all three caches together. Between refreshes, incoming news and
 * answered requests change single entries. Loads and most sends answer through callbacks, so the
 * caches may have changed by the time one runs. A failed load is logged and leaves the caches as
 * they were.
 */
#include "services/backend/friends.h"

#include <algorithm>

#include "base/clock.h"
#include "base/log.h"
#include "base/sorting.h"
#include "services/backend/current_room.h"
#include "services/backend/logging_failure.h"
#include "services/backend/own_player.h"
#include "services/backend/service_room.h"
#include "services/menus/social_hooks.h"
#include "services/menus/social_wording.h"
#include "services/menus/tell.h"

namespace korvalen {

using namespace protocol::service;
using protocol::FriendState;
using protocol::PlayerObject;
using protocol::UserId;

namespace {

constexpr char kFriendLoadError[] = "Error loading friend: ";
constexpr char kFriendsLoadError[] = "Error loading friends objects: ";

}  // namespace

std::string Friends::ServiceRoomOf(const UserId& id) const {
    // Someone who has just accepted the player's request counts as pending until the next refill.
    for (const Cache* cache : {&_friendCache, &_pendingFriendCache}) {
        if (const auto found = cache->find(id); found != cache->end()) return found->second.serviceRoomId;
    }
    return "";
}

// Calls `onReload` after the caches are refilled, and not at all if the load fails.
void Friends::fillFriendCache(const PlayerObject& player, std::function<void()> onReload) {
    // The states are copied because the answer may come after `player` is gone.
    const auto refill = [this, states = player.friends](const std::vector<PlayerObject>& users) {
        // All three are emptied together, so that a user whose state has changed does not stay in
        // the old cache as well. A user missing from the answer drops out until a later refill.
        for (Cache* cache : {&_friendCache, &_requestedFriendCache, &_pendingFriendCache}) cache->clear();
        for (const PlayerObject& user : users) {
            const auto state = states.find(user.key);
            if (state == states.end()) continue;
            if (state->second == FriendState::Accepted) _friendCache[user.key] = user;
            if (state->second == FriendState::Requested) _requestedFriendCache[user.key] = user;
            if (state->second == FriendState::Pending) _pendingFriendCache[user.key] = user;
        }
    };
    // With no IDs there is nothing to load: the caches are emptied and `onReload` runs before this
    // returns.
    if (player.friends.empty()) {
        refill({});
        log::Debug("Refreshed friend cache, player has no friends.");
        return onReload();
    }

    std::vector<UserId> ids;
    ids.reserve(player.friends.size());
    for (const auto& [id, state] : player.friends) ids.push_back(id);
    log::Debug("Loading the friend cache, {} users.", ids.size());
    const auto onLoaded = [this, refill, onReload = std::move(onReload)](const std::vector<PlayerObject>& users) {
        refill(users);
        log::Debug("Refreshed friend cache, friends: {}, requested: {}, pending: {}", _friendCache.size(),
                   _requestedFriendCache.size(), _pendingFriendCache.size());
        onReload();
    };
    _client.LoadPlayerObjects(std::move(ids), onLoaded, LoggingFailure(kFriendsLoadError));
}

void Friends::RefreshAllFriendPanel() {
    // The player's own object comes first, since it alone says which users to load and in what
    // state each one is.
    _client.LoadMyPlayerObject(
        [this](const PlayerObject& player) { fillFriendCache(player, [this] { redrawAllFriendPanel(); }); },
        LoggingFailure("Error loading friends list: "));
}

// What a request or an acceptance leads to is the back end's to say: two requests that cross make friends at once.
void Friends::Ask(const UserId& id) {
    // Loading the user first means that an ID which cannot be loaded is never asked. It also gives
    // the service room that the direct notice goes to.
    const auto onLoaded = [this](const PlayerObject& user) {
        // The friend's notice and the refresh wait for this callback, so neither runs ahead of the
        // request itself.
        serviceSend(_client, {kMakeFriendRequest, {user.key}}, [this, user] {
            sendToFriend(_client, user.key, user.serviceRoomId, kFriendRequest);
            RefreshAllFriendPanel();
        });
    };
    _client.LoadPlayerObject(id, onLoaded, LoggingFailure(kFriendLoadError));
}

void Friends::Accept(const UserId& id) {
    serviceSend(_client, {kAcceptFriendRequest, {id}});
    RefreshAllFriendPanel();
    Tell(_scene, &FriendPanels::HideFriendRequestPanel);
}

void Friends::Decline(const UserId& id) {
    serviceSend(_client, {kDeclineFriendRequest, {id}}, [this, id] {
        // The ID may be in any of the three, since declining also ends a friendship or withdraws a
        // request. Erasing it here spares a reload.
        for (Cache* cache : {&_friendCache, &_requestedFriendCache, &_pendingFriendCache}) cache->erase(id);
        redrawAllFriendPanel();
    });
    Tell(_scene, &FriendPanels::HideFriendRequestPanel);
}

bool Friends::HandleNews(const protocol::ServiceMessage& message) {
    if (message.type == kFriendRequest) {
        OnFriendRequest(message.GetString(0));
    } else if (message.type == kFriendOnline) {
        OnFriendOnline(message.GetString(0), message.GetString(1));
    } else if (message.type == kFriendOffline) {
        OnFriendOffline(message.GetString(0));
    } else if (message.type == kRefreshFriendList) {
        log::Debug("RefreshFriendList message received.");
    } else {
        return false;
    }
    return true;
}

// Does two things at different times: the notice at the end of the method appears at once, while
// the new row appears when the sender's object has been loaded.
void Friends::OnFriendRequest(const UserId& id) {
    log::Debug("Friend Request received from: {}", id);
    const auto onLoaded = [this](const PlayerObject& user) {
        // Whatever the two were to each other before, the other has ended it.
        _friendCache.erase(user.key);
        _pendingFriendCache.erase(user.key);
        _requestedFriendCache[user.key] = user;
        redrawAllFriendPanel();
    };
    _client.LoadPlayerObject(id, onLoaded, LoggingFailure(kFriendLoadError));

    auto* panels = _scene.Services().Find<FriendPanels>();
    // This draws what the caches hold now; the callback above draws again with the new request.
    // With the panels closed, the button's mark stands in, even if the load later fails.
    if (panels && panels->AreFriendPanelsOpen()) return redrawAllFriendPanel();
    Tell(_scene, &FriendPanels::ShowFriendButtonNotification);
}

void Friends::OnFriendOnline(const UserId& id, const std::string& serviceRoomId) {
    log::Debug("FriendOnline: {}", id);
    // Stays empty for someone who is not in the friend cache, such as a user with an open request,
    // and then no popup opens.
    std::string name;
    if (const auto found = _friendCache.find(id); found != _friendCache.end()) {
        found->second.online = true;
        found->second.serviceRoomId = serviceRoomId;
        name = found->second.displayName;
    }
    redrawAllFriendPanel();
    if (!name.empty() && !IsCurrentRoomFull(_scene)) Tell(_scene, &SocialPopups::OpenFriendOnlinePopup, name);
}

void Friends::OnFriendOffline(const UserId& id) {
    log::Debug("FriendOffline: {}", id);
    if (OnlineFriends().empty()) Tell(_scene, &SocialPopups::CloseFriendOnlinePopup);
    if (const auto found = _friendCache.find(id); found != _friendCache.end()) {
        found->second.online = false;
        // With the room cleared, ServiceRoomOf gives an empty string for this friend.
        found->second.serviceRoomId.clear();
    }
    redrawAllFriendPanel();
    CheckOnlineFriendsForPopup();
}

// Works from the caches alone and loads nothing, so it can follow each change to them. Without a
// FriendPanels service in the scene it does nothing.
void Friends::redrawAllFriendPanel() const {
    log::Debug("redrawAllFriendPanel");
    auto* panels = _scene.Services().Find<FriendPanels>();
    if (!panels) return;
    panels->ResetSearch();
    panels->ShowFriendLeaderboard(FriendLeaderboard());
    panels->ShowOnlineFriends(OnlineFriends());
    const std::vector<OpenFriendRequest> requests = OpenRequests();
    panels->ShowFriendRequests(requests);
    // The rows hold requests of both directions, but the count takes the received ones only: two
    // received and three sent give five rows and a count of 2.
    panels->ShowReceivedRequestCount(static_cast<int>(std::ranges::count_if(requests, &OpenFriendRequest::isReceived)));
    panels->OnFriendListsLoaded();
}

void Friends::CheckOnlineFriendsForPopup() {
    log::Debug("Online Friends checking...");
    if (_client.ConnectUserId().empty()) {
        return log::Debug("Aborting Online Friends checking because Backend not yet initialized");
    }
    // A full room has no place for another friend, so the popup goes away instead of offering one.
    if (IsCurrentRoomFull(_scene)) return Tell(_scene, &SocialPopups::CloseFriendOnlinePopup);
    log::Debug("Team is not full");
    GetAnOnlineFriendName();
}

void Friends::GetAnOnlineFriendName() {
    ReloadOnlineFriends([this](std::vector<PlayerSummary> eligible) {
        // Being online is not enough: a friend with any status but the menu one is not offered.
        std::erase_if(eligible, [](const PlayerSummary& user) { return user.inGameStatus != presence::kMenu; });
        if (eligible.empty()) return Tell(_scene, &SocialPopups::CloseFriendOnlinePopup);
        // The clock's millisecond part serves as a cheap way to vary the choice. At millisecond
        // 437 with three friends, 437 % 3 is 2, so the third is named. The check above keeps the
        // divisor from being zero.
        const auto millisecond =
            static_cast<size_t>(_scene.GetClock().Now().ticks / (DateTime::kTicksPerSecond / 1000) % 1000);
        Tell(_scene, &SocialPopups::OpenFriendOnlinePopup, eligible[millisecond % eligible.size()].displayName);
    });
}

void Friends::GetOnlineFriendsForFriendlyMatch(int slot) {
    const auto show = [this, slot](const std::vector<PlayerSummary>& rows) {
        Tell(_scene, &FriendlyMatchGuests::ShowFriendsForSlot, rows, slot);
    };
    // Clears the list first, so that rows shown for an earlier slot do not stay while the load
    // runs or after it fails.
    show({});
    ReloadOnlineFriends(show);
}

// `onLoaded` runs before this returns when nobody is known to be online, later when a load is
// needed, and never when that load fails.
void Friends::ReloadOnlineFriends(std::function<void(const std::vector<PlayerSummary>&)> onLoaded) {
    std::vector<UserId> ids;
    for (const PlayerSummary& user : OnlineFriends()) ids.push_back(user.id);
    if (ids.empty()) return onLoaded({});

    const auto update = [this, onLoaded = std::move(onLoaded)](const std::vector<PlayerObject>& users) {
        std::vector<PlayerSummary> online;
        for (const PlayerObject& user : users) {
            // The friendship may have ended while the load was under way; storing the object would
            // bring the friend back into the cache.
            if (!IsFriend(user.key)) continue;
            // Stored even if the friend has gone offline meanwhile, so that OnlineFriends leaves
            // them out next time. The panels are not redrawn here.
            _friendCache[user.key] = user;
            if (user.online) online.push_back(Summarize(user));
        }
        onLoaded(online);
    };
    _client.LoadPlayerObjects(std::move(ids), update, LoggingFailure(kFriendsLoadError));
}

std::vector<PlayerSummary> Friends::OnlineFriends() const {
    std::vector<PlayerSummary> rows;
    for (const PlayerObject* user : FriendsByPoints()) {
        // FriendsByPoints puts the player in the list too, by the very pointer that Loaded
        // returns, so comparing addresses is enough to leave them out.
        if (user->online && user != _own.Loaded()) rows.push_back(Summarize(*user));
    }
    return rows;
}

std::vector<RankedPlayer> Friends::FriendLeaderboard() const {
    std::vector<RankedPlayer> rows;
    // Without friends the board is empty, rather than showing the player alone.
    if (_friendCache.empty()) return rows;
    for (const PlayerObject* user : FriendsByPoints()) {
        // The rank is the row's position, so equal points still get different ranks: 80, 50 and 50
        // become 1, 2 and 3.
        const int rank = static_cast<int>(rows.size()) + 1;
        rows.push_back({user->key, rank, user->displayName, user->totalPoint, user == _own.Loaded()});
    }
    return rows;
}

std::vector<OpenFriendRequest> Friends::OpenRequests() const {
    std::vector<OpenFriendRequest> rows;
    for (const auto& [id, user] : _requestedFriendCache) rows.push_back({Summarize(user), true});
    for (const auto& [id, user] : _pendingFriendCache) rows.push_back({Summarize(user), false});
    return rows;
}

// With the player among them.
std::vector<const PlayerObject*> Friends::FriendsByPoints() const {
    // These point into the friend cache and at the player's own object, so use them at once: a
    // refill or an erase leaves them dangling.
    std::vector<const PlayerObject*> users;
    if (_own.Loaded()) users.push_back(_own.Loaded());
    for (const auto& [id, user] : _friendCache) users.push_back(&user);
    SortKeepingTies(users, std::greater(), &PlayerObject::totalPoint);
    return users;
}

PlayerSummary Friends::Summarize(const PlayerObject& player) const {
    return SummaryOf(player, _scene.GetClock().UtcNow());
}

}  // namespace korvalen
