/*
 * Keeps one room's members, master, settings, properties and reserved places, and tells the active
 * members what changes. Callers ask ObstacleTo before Join, which checks nothing itself; leaving
 * goes through Deactivate or Remove, which both hand on the master's role by Release. _peers holds
 * the active members and _inactiveUntil the deadlines of the inactive ones, while _room.players
 * lists both. Nothing expires by itself: RemoveExpiredPlayers has to be called with the time.
 */
#include "server/rooms/hosted_room.h"

#include <algorithm>

#include "server/host/peer.h"

namespace korvalen::server {

using namespace protocol;
using namespace protocol::rooms;

namespace {

bool AreShort(const std::vector<std::string>& texts, size_t count, size_t size) {
    return texts.size() <= count &&
           std::ranges::all_of(texts, [&](const std::string& text) { return !text.empty() && text.size() <= size; });
}

bool AreValid(const RoomSettings& settings, const RoomLimits& limits) {
    return settings.maxPlayers >= 0 && settings.maxPlayers <= limits.playersPerRoom &&
           AreShort(settings.lobbyProperties, limits.lobbyProperties, limits.nameSize);
}

// Takes the properties by value, to try the changes on a copy. The changes are measured as well,
// since Write sends them to everyone as they are.
bool FitsAfter(Properties properties, const Properties& changes, size_t limit) {
    ApplyChanges(properties, changes);
    return SizeOf(changes) <= limit && SizeOf(properties) <= limit;
}

// A negative time counts as 0, which makes Deactivate remove the player at once; 5000 gives 5.0 if
// the limit allows it.
double TtlSeconds(int32_t milliseconds, const RoomLimits& limits) {
    return std::clamp(milliseconds, 0, limits.ttlMs) / 1000.0;
}

}  // namespace

bool HostedRoom::Allows(const RoomLimits& limits, const Enter& request) {
    const bool hasValidName = !request.name.empty() && request.name.size() <= limits.nameSize;
    // Only a random join may come without a valid name.
    return (hasValidName || request.mode == EntryMode::JoinRandom) && AreValid(request.options.settings, limits) &&
           SizeOf(request.options.properties) <= limits.roomPropertiesSize &&
           request.filter.expectedProperties.size() <= limits.lobbyProperties &&
           AreShort(request.expectedUsers, limits.playersPerRoom, kLongestUserId);
}

// The limits are held by reference and must outlive the room. Until the first Join the room has no
// players and _emptySince is 0, so HasExpired means nothing yet.
HostedRoom::HostedRoom(std::string name, const RoomOptions& options, const RoomLimits& limits)
    : _limits(limits),
      _room{.name = std::move(name), .settings = options.settings},
      _playerTtl(TtlSeconds(options.playerTtlMs, limits)),
      _emptyRoomTtl(TtlSeconds(options.emptyRoomTtlMs, limits)) {
    ApplyChanges(_room.properties, options.properties);
}

bool HostedRoom::IsInactiveMember(const UserId& user) const {
    const RoomPlayer* player = _room.FindUser(user);
    return player && player->isInactive;
}

bool HostedRoom::IsOfferedTo(const RoomFilter& filter) const {
    const RoomSettings& settings = _room.settings;
    if (!settings.isVisible || !settings.isOpen) return false;
    // An expected maximum of 0 accepts a room of any size.
    if (filter.expectedMaxPlayers != 0 && filter.expectedMaxPlayers != settings.maxPlayers) return false;
    return std::ranges::all_of(filter.expectedProperties, [&](const auto& expected) {
        const auto found = _room.properties.find(expected.first);
        if (found != _room.properties.end()) return found->second == expected.second;
        // A property that the room lacks rules it out only if the room lists it for the lobby. For
        // an expected "mode" of 2, a room with mode 3 fails, one without a mode passes, and one
        // that lists "mode" but has no value fails.
        return std::ranges::count(settings.lobbyProperties, expected.first) == 0;
    });
}

std::optional<RoomError> HostedRoom::ObstacleTo(const UserId& user, const UserIds& companions) const {
    // Membership comes first, so a member hears of that even when the room is closed or full.
    if (_room.FindUser(user)) return RoomError::StillInactiveMember;
    if (!_room.settings.isOpen) return RoomError::RoomClosed;
    if (!HasPlacesFor(user, KeptFor(companions))) return RoomError::RoomFull;
    return std::nullopt;
}

bool HostedRoom::HasPlacesFor(const UserId& user, const UserIds& companions) const {
    // With 4 places, 2 players and one other user expected, 2 + 1 + 1 = 4 still fits; one more
    // companion makes 5 and does not. A user who is expected is not counted twice.
    return _room.PlayerCount() + 1 + std::ssize(ExpectedWith(user, companions)) <= Places();
}

// Can be negative, as the master may lower maxPlayers below the number present: 4 players with a
// maximum of 2 give -2.
int32_t HostedRoom::FreePlaces() const {
    return Places() - _room.PlayerCount() - static_cast<int32_t>(ExpectedWith({}, {}).size());
}

int32_t HostedRoom::Places() const {
    // A maximum of 0 stands for the server's own limit.
    return _room.settings.maxPlayers > 0 ? _room.settings.maxPlayers : _limits.playersPerRoom;
}

// A newcomer to a room that already has a master would otherwise be able to fill it for everyone else.
const HostedRoom::UserIds& HostedRoom::KeptFor(const UserIds& companions) const {
    static const UserIds kNone;
    // No active member means that the newcomer becomes master in Activate. The result may refer to
    // the argument, so it must not outlive it.
    return _peers.empty() ? companions : kNone;
}

// Whom the room would still be waiting for once this user had joined.
HostedRoom::UserIds HostedRoom::ExpectedWith(const UserId& user, const UserIds& companions) const {
    UserIds expected;
    const auto expect = [&](const UserId& other) {
        // Each user counts once: if B is expected already and A brings B and C, the result is B
        // and C.
        if (other == user || _room.FindUser(other) || std::ranges::count(expected, other) > 0) return;
        expected.push_back(other);
    };
    for (const auto& [other, expectation] : _expected) expect(other);
    for (const UserId& other : companions) expect(other);
    return expected;
}

int32_t HostedRoom::Join(Peer& peer, const UserId& user, const UserIds& companions, double now) {
    // Ids start at 1 and are not used again, even after a player has left.
    const int32_t playerId = ++_lastPlayerId;
    for (const UserId& other : ExpectedWith(user, KeptFor(companions))) {
        // Has to run before Activate fills _peers, on which KeptFor depends. For a user already
        // expected, emplace changes nothing, so the first asker and deadline stand.
        _expected.emplace(other, Expectation{playerId, now + _limits.joinTimeoutSeconds});
    }
    _expected.erase(user);

    _room.players.push_back({.id = playerId, .userId = user});
    // Sent before the newcomer is in _peers, who gets the whole room from Activate instead.
    Broadcast({PlayerJoined{_room.players.back()}});
    Activate(peer, playerId, playerId == 1);
    return playerId;
}

int32_t HostedRoom::Rejoin(Peer& peer, const UserId& user) {
    // The user must be a member, as the result is not checked.
    const int32_t playerId = _room.FindUser(user)->id;
    _room.FindPlayer(playerId)->isInactive = false;
    _inactiveUntil.erase(playerId);
    Broadcast({ActivityChanged{playerId, false}});
    Activate(peer, playerId, false);
    return playerId;
}

void HostedRoom::Activate(Peer& peer, int32_t playerId, bool hasCreated) {
    // The master is set before the peer is added and before the room is sent, so that the newcomer
    // sees who holds the role.
    if (_peers.empty()) _room.SetMaster(playerId);
    _peers[playerId] = &peer;
    peer.Send(Notice{Entered{_room, playerId, hasCreated}});
}

// The role moves first, so that the new master is the one to deal with the old one's leaving.
void HostedRoom::Release(int32_t playerId) {
    _peers.erase(playerId);
    if (!IsMaster(playerId)) return;
    // The map is ordered by id, so the longest-standing active player takes over: among 2, 5 and
    // 7, when 2 leaves, 5 does. With nobody active the role stays vacant until the next Activate.
    const int32_t successorId = _peers.empty() ? kNoPlayerId : _peers.begin()->first;
    _room.SetMaster(successorId);
    Broadcast({MasterChanged{successorId}});
}

void HostedRoom::Deactivate(int32_t playerId, double now) {
    if (_playerTtl == 0) return Remove(playerId, now);
    Release(playerId);
    _room.FindPlayer(playerId)->isInactive = true;
    _inactiveUntil[playerId] = now + _playerTtl;
    Broadcast({ActivityChanged{playerId, true}});
}

void HostedRoom::Remove(int32_t playerId, double now) {
    Release(playerId);
    _inactiveUntil.erase(playerId);
    // Places that the player asked for are given up along with the player's own.
    std::erase_if(_expected, [&](const auto& expected) { return expected.second.askerId == playerId; });
    std::erase_if(_room.players, [&](const RoomPlayer& player) { return player.id == playerId; });
    if (_room.players.empty()) _emptySince = now;
    Broadcast({PlayerLeft{playerId}});
}

bool HostedRoom::RemoveExpiredPlayers(double now) {
    bool hasRemoved = false;
    for (auto next = _inactiveUntil.begin(); next != _inactiveUntil.end();) {
        // Copied, and the iterator moved on, before Remove erases this very entry.
        const auto [playerId, until] = *next++;
        if (now < until) continue;
        // Dated to the deadline, not to this check: if the last player's time ran out at 30 and
        // the check comes at 45, a room kept empty for 10 seconds has already expired.
        Remove(playerId, until);
        hasRemoved = true;
    }
    // The erasure stands left of the || so that it runs even when a player was removed.
    return std::erase_if(_expected, [&](const auto& expected) { return now >= expected.second.until; }) > 0 ||
           hasRemoved;
}

bool HostedRoom::IsMaster(int32_t playerId) const {
    const RoomPlayer* player = _room.FindPlayer(playerId);
    return player && player->isMaster;
}

void HostedRoom::Write(int32_t writerId, const RoomChange& change) {
    // Only the writer hears of a refusal. The writer must be active, or at() throws.
    if (!MayWrite(writerId, change)) return _peers.at(writerId)->Send(Notice{WriteRefused{}});
    ApplyChange(_room, writerId, change);
    Broadcast({Written{writerId, change}});
}

bool HostedRoom::MayWrite(int32_t writerId, const RoomChange& change) const {
    if (const auto* own = std::get_if<PlayerPropertiesChange>(&change)) {
        // Players may change their own properties, whoever is master; the rest is for the master
        // alone.
        return FitsAfter(_room.FindPlayer(writerId)->properties, own->changes, _limits.playerPropertiesSize);
    }
    if (!IsMaster(writerId)) return false;
    if (const auto* settings = std::get_if<RoomSettings>(&change)) return AreValid(*settings, _limits);
    return FitsAfter(_room.properties, std::get<RoomPropertiesChange>(change).changes, _limits.roomPropertiesSize);
}

void HostedRoom::RaiseEvent(int32_t senderId, const rooms::RaiseEvent& event) {
    RequireWellFormed(SizeOf(event.content) <= _limits.eventSize, "a room event is too large");
    // Events are not stored, so inactive members and those who join later miss them.
    Broadcast({EventRaised{event.code, event.content, senderId}},
              event.receivers == EventReceivers::All ? kNoPlayerId : senderId);
}

void HostedRoom::Broadcast(const Notice& notice, int32_t exceptId) const {
    // Packed once for all receivers. A send must not lead back to Release, which would erase from
    // the map being walked.
    const Bytes frame = Pack(notice);
    for (const auto& [playerId, peer] : _peers) {
        if (playerId != exceptId) peer->SendFrame(frame);
    }
}

}  // namespace korvalen::server
