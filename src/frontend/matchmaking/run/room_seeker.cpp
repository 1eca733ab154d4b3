/*
 * Drives a run by answering network callbacks with the next room request. Begin resets the
 * counters and leaves the present room; after that, reaching the master server sends whatever
 * _currentMode calls for. A refusal changes the mode, schedules one more request through _retry,
 * or raises Failed. A lost connection goes through ReconnectRoutine, and while _isReconnecting is
 * set the other paths hold still. Entering a room is not handled here: the results that leave this
 * class are Failed and MasterFound.
 */
#include "frontend/matchmaking/run/room_seeker.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "frontend/matchmaking/match_setup.h"
#include "frontend/matchmaking/room/room_properties.h"
#include "frontend/matchmaking/run/room_names.h"
#include "platform/rooms/room_network.h"
#include "profile/setup/matchmaking_settings.h"
#include "protocol/secrets.h"
#include "services/analytics/analytic_manager.h"

namespace korvalen {
namespace {

using Mode = MatchmakingMode;

constexpr float kRetrySeconds = 1;
// A server answers that it is full also while it cannot reach its database, which is back soon after.
constexpr std::array kFullServerPauses{1.F, 2.F, 4.F};

// The groups follow the 4-2-2-2-6 byte layout of a GUID's text form, 16 in all. No version or
// variant digits are written, so the whole name is random.
std::string NewGuid() {
    using protocol::SecureRandomHex;
    return fmt::format("{}-{}-{}-{}-{}", SecureRandomHex(4), SecureRandomHex(2), SecureRandomHex(2), SecureRandomHex(2),
                       SecureRandomHex(6));
}

}  // namespace

RoomNetwork& RoomSeeker::Network() const {
    return GetScene().Services().Get<RoomNetwork>();
}

const MatchmakingSettings& RoomSeeker::Settings() const {
    return GetScene().Services().Get<MatchmakingSettings>();
}

// Only raises the event. It stops no routine and leaves the run's state alone, so callers do
// nothing more after it.
void RoomSeeker::Fail(const auto& reason) {
    Failed.Raise(MatchmakingResult::CreateError(_run.PurposeCode, reason));
}

void RoomSeeker::Begin() {
    // A working copy that refusals change, as from JoinRandom to Create. _run.Mode keeps what was
    // asked for, and NewRoomName and NewRoomOptions still read it.
    _currentMode = _run.Mode;
    _createAttempts = Settings().CreateRoomAttempts;
    _joinAttempts = Settings().JoinRoomAttempts;
    _fullServerRefusals = 0;
    _keepsTryingToJoin = false;
    // Must be read before LeaveRoom. OnUpdatedFriendList compares with it, and it is empty if the
    // player was in no room.
    _previousRoom = Network().InRoom() ? Network().CurrentRoom()->name : "";

    Network().LeaveRoom();
    // A client that is still connecting gets its request from OnConnectedToMaster. In other states
    // JoinOrCreateRoom decides at once between sending and reconnecting.
    if (Network().State() != RoomClientState::ConnectingToMaster) JoinOrCreateRoom();
}

void RoomSeeker::Halt() {
    StopAllRoutines();
    // Stopping the routines may end ReconnectRoutine before it clears the flag itself. Left set,
    // the flag would block every later request and reconnect.
    _isReconnecting = false;
}

void RoomSeeker::Reconnect() {
    // One loss is reported by several callbacks, and the routine's own disconnecting by one more.
    if (!_run.isActive || _isReconnecting) return;
    _isReconnecting = true;
    // A waiting retry has no use once the connection is given up: OnConnectedToMaster sends the
    // request again.
    StopRoutine(_retry);
    StartRoutine(ReconnectRoutine());
}

// The flag stays set for two frames after Disconnect, so the callbacks which that call causes in
// the meantime do not start a second reconnect.
Routine RoomSeeker::ReconnectRoutine() {
    _run.Log("[ReconnectCoroutine]");
    co_await NextFrame();
    Network().Disconnect();
    co_await NextFrame();
    co_await NextFrame();

    // Has to fall before Connect, because JoinOrCreateRoom, called from OnConnectedToMaster,
    // returns while it is set. It also lets a failed connection start the next round.
    _isReconnecting = false;
    // Reconnecting goes on past the soft time-out; the hard one is what ends it.
    if (_run.IsHardTimeout(Time())) co_return Fail("ReconnectCoroutine() IsHardTimeout");
    _run.Log(fmt::format("Connecting to region {}", RegionCode(_run.Region)));
    const Handle<AnalyticManager>& analytics = AnalyticManager::Instance();
    const std::string version = analytics ? analytics->GetABMatchMakingVersion(Settings().Version) : Settings().Version;
    if (!Network().Connect(version, _run.Region)) Fail("ConnectUsingSettings failed");
}

// At most one retry waits at a time. If one is due in 4 s, a call for 1 s is ignored and the 4 s
// stand.
void RoomSeeker::RetryLater(float seconds) {
    if (!_retry) _retry = StartRoutine(RetryRoutine(seconds));
}

Routine RoomSeeker::RetryRoutine(float seconds) {
    co_await WaitRealtime(seconds);
    // Cleared first, or JoinOrCreateRoom would take this routine for a pending retry and stop it
    // while it is running.
    _retry = nullptr;
    JoinOrCreateRoom();
}

// Timers and callbacks all send through here, so a late one that arrives after the run's end or
// during a reconnect is dropped in this one place.
void RoomSeeker::JoinOrCreateRoom() {
    if (!_run.isActive || _isReconnecting) return;
    _run.Log(fmt::format("[JoinOrCreateRoom] currentMode={} connectionState={}", NameOf(_currentMode),
                         static_cast<int>(Network().State())));
    if (_retry) _run.Log("[JoinOrCreateRoom] stopped restartOperationCoroutine prematurely");
    StopRoutine(std::exchange(_retry, nullptr));
    // The state is tested first, so no attempt is spent without a connection. A request that the
    // client cannot send also leads to a reconnect.
    if (Network().State() != RoomClientState::ConnectedToMaster || !SendRoomOperation()) Reconnect();
}

// The result only tells whether the request went out. The server's answer comes later, through one
// of the callbacks.
bool RoomSeeker::SendRoomOperation() {
    switch (_currentMode) {
        case Mode::Create:
        case Mode::JoinOrCreate: return SendCreate();
        case Mode::Join:
        case Mode::ReJoin: return SendJoin();
        case Mode::JoinRandom: return SendJoinRandom();
        case Mode::FindPremade:
            _run.Log("Polling friend list for " + _run.GameInfo.GameID);
            return Network().FindFriends({_run.GameInfo.GameID});
        case Mode::None: break;
    }
    // Reached by Mode::None: a run must have a real mode before Begin.
    throw std::logic_error("Should not happen...");
}

bool RoomSeeker::SendCreate() {
    const bool isNew = _currentMode == Mode::Create;
    std::string& name = _run.GameInfo.GameID;
    // Written into the run's own GameID, so each attempt in Create mode asks for a newly drawn
    // name, while JoinOrCreate keeps the name it was given.
    if (isNew) name = NewRoomName();
    _run.Log(fmt::format("{} room {} attempts={}", isNew ? "Creating" : "CreatingOrJoin", name, _createAttempts));
    // Counted before sending: with 3 attempts the third refusal finds 0 and fails the run. Repeats
    // for a full server count too without being checked, so the number can fall below zero.
    --_createAttempts;
    return isNew ? Network().CreateRoom(name, NewRoomOptions(), _run.ExpectedPlayers)
                 : Network().JoinOrCreateRoom(name, NewRoomOptions(), _run.ExpectedPlayers);
}

bool RoomSeeker::SendJoin() {
    const bool isReturning = _currentMode == Mode::ReJoin;
    const std::string& name = _run.GameInfo.GameID;
    _run.Log(fmt::format("{} room {} attempts={}", isReturning ? "Rejoining" : "Joining", name, _joinAttempts));
    --_joinAttempts;
    return isReturning ? Network().RejoinRoom(name) : Network().JoinRoom(name);
}

// The three properties are the ones that NewRoomOptions publishes to the lobby, and the two lists
// have to change together.
bool RoomSeeker::SendJoinRandom() {
    const sim::RuntimeConfig& config = _run.GameInfo.GameConfig;
    const RoomFilter filter{.expectedProperties = {{kGameTypeKey, static_cast<int32_t>(_run.GameType)},
                                                   {kGameplayKey, config.GameplaySettings.Guid},
                                                   {kStartKey, false}},
                            .expectedMaxPlayers = MatchSetup(GetScene()).TotalPlayers(config)};
    return Network().JoinRandomRoom(filter, _run.ExpectedPlayers);
}

std::string RoomSeeker::NewRoomName() const {
    if (!_run.HumanReadableRoomName) return NewGuid();
    // The last argument follows the requested mode, so it is false for a room created after a
    // random join found nothing.
    return _roomNames.GetRandomRoomName(GetScene().GetRandom(), Network().CurrentRegion(), _run.Mode == Mode::Create);
}

RoomOptions RoomSeeker::NewRoomOptions() const {
    constexpr int kMillisecondsPerSecond = 1000;
    const MatchmakingSettings& settings = Settings();
    const bool isParty = _run.GameType == MatchmakingType::Private;
    const int playerTtl = isParty ? settings.PlayerPrivateRoomTtlInSec : settings.PlayerMatchRoomTtlInSec;
    const int emptyRoomTtl = isParty ? settings.PrivateRoomTtlInSec : settings.MatchRoomTtlInSec;
    // Visibility also follows the requested mode. A JoinRandom run that fell back to Create opens
    // a visible room, which other random joins can find; rooms of other modes stay hidden.
    RoomOptions options{.settings = {.isVisible = _run.Mode == Mode::JoinRandom, .maxPlayers = _run.MaxPlayer},
                        .playerTtlMs = playerTtl * kMillisecondsPerSecond,
                        .emptyRoomTtlMs = emptyRoomTtl * kMillisecondsPerSecond};
    if (_run.HasGameConfig()) {
        options.properties = _run.MatchProperties();
        // Set after the match properties are copied, so a new room starts with false here, as the
        // filter in SendJoinRandom expects.
        options.properties[kStartKey] = false;
        options.settings.lobbyProperties = {kGameplayKey, kGameTypeKey, kStartKey};
    }
    return options;
}

void RoomSeeker::OnConnectedToMaster() {
    _run.Log("[OnConnectedToMaster]");
    JoinOrCreateRoom();
}

void RoomSeeker::OnFailedToConnectToNetwork(DisconnectCause cause) {
    _run.Log(fmt::format("[OnFailedToConnectToNetwork] {}", NameOf(cause)));
    // The first group goes back to Reconnect, which may repeat until the hard time-out. The second
    // group ends in failure at once, without another try.
    switch (cause) {
        case DisconnectCause::ConnectionError:
        case DisconnectCause::InternalReceiveError:
        case DisconnectCause::ClientTimeout:
        case DisconnectCause::ServerTimeout:
        case DisconnectCause::AuthenticationTicketExpired: return Reconnect();
        case DisconnectCause::SecurityErrorOnConnect:
        case DisconnectCause::ErrorOnConnect:
        case DisconnectCause::ServerUserLimit:
        case DisconnectCause::DisconnectedByServerLogic:
        case DisconnectCause::InvalidRegion:
        case DisconnectCause::MaxConcurrentUsersReached:
        case DisconnectCause::InvalidAuthentication: return Fail(cause);
    }
}

void RoomSeeker::OnNetworkMaxCccuReached() {
    _run.Log("[OnNetworkMaxCccuReached]");
    if (_run.isActive) Fail("OnNetworkMaxCccuReached");
}

void RoomSeeker::OnConnectionFail(DisconnectCause cause) {
    _run.Log(fmt::format("[OnConnectionFail] {}", NameOf(cause)));
    Reconnect();
}

void RoomSeeker::OnDisconnectedFromNetwork() {
    _run.Log("[OnDisconnectedFromNetwork]");
    Reconnect();
}

void RoomSeeker::LogRefusal(std::string_view tag, const RoomFailure& failure) const {
    _run.Log(fmt::format("{} {} {}", tag, static_cast<int>(failure.code), failure.message));
}

// The same is asked again after a pause that grows, for as long as the soft time-out allows.
bool RoomSeeker::WaitsForRoom(const RoomFailure& failure) {
    // False leaves the refusal to the caller. True means that a retry is waiting and the caller
    // must do nothing more.
    if (failure.code != RoomError::ServerFull || !_run.isActive || _isReconnecting || _run.IsSoftTimeout(Time())) {
        return false;
    }
    // Successive refusals pick 1, 2, 4, 4 s and so on. Only Begin resets the count, so a second
    // full spell in the same run goes on from the longer pauses.
    const size_t pause = std::min(_fullServerRefusals++, kFullServerPauses.size() - 1);
    _run.Log(fmt::format("The server is full, asking again in {} s", kFullServerPauses[pause]));
    RetryLater(kFullServerPauses[pause]);
    return true;
}

void RoomSeeker::OnNetworkCreateRoomFailed(const RoomFailure& failure) {
    LogRefusal("[OnNetworkCreateRoomFailed]", failure);
    if (WaitsForRoom(failure)) return;
    if (_createAttempts <= 0) return Fail(failure);
    JoinOrCreateRoom();
}

void RoomSeeker::OnNetworkRandomJoinFailed(const RoomFailure& failure) {
    LogRefusal("[OnNetworkRandomJoinFailed]", failure);
    // The mode check drops an answer that arrives after the switch to Create. Any refusal other
    // than a full server makes the run open a room of its own.
    if (_currentMode != Mode::JoinRandom || WaitsForRoom(failure)) return;
    _currentMode = Mode::Create;
    JoinOrCreateRoom();
}

void RoomSeeker::OnNetworkJoinRoomFailed(const RoomFailure& failure) {
    LogRefusal("[OnNetworkJoinRoomFailed]", failure);
    if (!_run.isActive || _isReconnecting || WaitsForRoom(failure)) return;
    if (_run.IsSoftTimeout(Time())) return Fail(failure);
    // Neither the attempt count nor the failure code matters here; the soft time-out checked just
    // above is the limit.
    if (_currentMode == Mode::Join && _keepsTryingToJoin) return RetryLater(kRetrySeconds);

    // Join and ReJoin are swapped when the server's view of the membership differs from ours. With
    // 2 attempts, a Join refused as StillInactiveMember becomes a ReJoin, and if that is refused
    // too the count is 0 and the run fails.
    const bool shouldJoin = _currentMode == Mode::ReJoin && failure.code == RoomError::NoInactiveMember;
    const bool shouldRejoin = _currentMode == Mode::Join && failure.code == RoomError::StillInactiveMember;
    if (_joinAttempts <= 0 || !(shouldJoin || shouldRejoin)) return Fail(failure);
    _currentMode = shouldJoin ? Mode::Join : Mode::ReJoin;
    RetryLater(kRetrySeconds);
}

void RoomSeeker::OnUpdatedFriendList(std::span<const FriendLocation> friends) {
    if (!_run.isActive || _currentMode != Mode::FindPremade) return;
    _run.Log("[OnUpdatedFriendList]");

    // A master who is slower than the member is still in the party's room, where no match will ever start.
    const auto master = std::ranges::find(friends, _run.GameInfo.GameID, &FriendLocation::userId);
    if (master != friends.end() && master->IsInRoom() && master->room != _previousRoom) {
        _run.Log("Found master friend in room " + master->room);
        // No retry is scheduled after this, so whoever listens has to take the run on to the room.
        return MasterFound.Raise(master->room);
    }
    // Checked after the search, so a master found in a late answer still counts.
    if (_run.IsSoftTimeout(Time())) return Fail("OnUpdatedFriendList() IsSoftTimeout");
    RetryLater(kRetrySeconds);
}

}  // namespace korvalen
