/*
 * Takes one run at a time from Run to a single outcome. Run stores the parameters, raises
 * OnStarted and sets the seeker going; Tick then polls the room, sends the start if this client is
 * the master and it is time, and succeeds once the start flag shows. Clients share the start flag,
 * the configuration and a party's announcement through the room's properties. Succeed, Fail and
 * Stop all finish in End, which marks the run inactive before it raises anything.
 */
#include "frontend/matchmaking/matchmaking.h"

#include "base/log.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "frontend/matchmaking/match_setup.h"
#include "frontend/matchmaking/matchmaking_helper.h"
#include "frontend/matchmaking/room/player_properties.h"
#include "frontend/matchmaking/room/room_properties.h"
#include "frontend/matchmaking/run/room_seeker.h"
#include "platform/rooms/room_network.h"

// The life of a run. What the room tells it meanwhile is in matchmaking_room_news.cpp.
namespace korvalen {
namespace {

// Join needs a room name to go to and JoinRandom a game configuration; the other modes pass
// without a check of their parameters, except None, which is refused.
bool IsValid(const MatchmakingRun& run) {
    if (run.Mode == MatchmakingMode::Join) return !run.GameInfo.GameID.empty();
    if (run.Mode == MatchmakingMode::JoinRandom) return run.HasGameConfig();
    return run.Mode != MatchmakingMode::None;
}

std::string StopLine(bool isSuccess, bool disconnect, bool isCancelled) {
    return fmt::format("[Stop] sucess={} disconnect={} cancelled={}", isSuccess, disconnect, isCancelled);
}

}  // namespace

RoomNetwork& Matchmaking::Network() const {
    return GetScene().Services().Get<RoomNetwork>();
}

void Matchmaking::Awake() {
    GetScene().Services().Provide<Matchmaking>(*this);
    GetScene().Services().Provide<MatchFinder>(*this);
    _seeker = Object().Add<RoomSeeker>(_run, _roomNames);
    _seeker->Failed.Subscribe(*this, [this](const Result& result) { Fail(result); });
    _seeker->MasterFound.Subscribe(*this, [this](const std::string& roomName) { FollowMaster(roomName); });
}

void Matchmaking::Initialize() {
    _roomNames = RoomNames(GetScene().Assets());
    Network().AddListener(*_seeker);
    Network().AddListener(*this);
}

void Matchmaking::Deinitialize() {
    Network().RemoveListener(*_seeker);
    Network().RemoveListener(*this);
    // Handlers go before Stop, so an active run is ended here without calling OnCancel or
    // OnFinished on anyone.
    ClearCallbacks();

    // Whoever quits during a match keeps their place in it, to come back to.
    if (!IsActive() && MatchmakingHelper(GetScene()).IsGameStarting()) Network().Disconnect();
    Stop(true);
}

void Matchmaking::RememberMatch(const std::string& roomName, const std::string& gameplaySettings, float secondsLeft,
                                Region region) {
    // GameType is still that of the last run after it has ended, because End clears only isActive
    // and leaves the rest of _run.
    MatchmakingHelper(GetScene()).SaveMatchRoomActivity({roomName, gameplaySettings, region, GameType()}, secondsLeft);
}

void Matchmaking::ForgetMatch() {
    MatchmakingHelper(GetScene()).SaveMatchRoomLeft();
}

void Matchmaking::Run(StartParameter parameter) {
    if (IsActive()) return log::Error("Matchmaking already in progress!");
    // Built aside and checked before it replaces _run, so refused parameters leave the last run's
    // details readable.
    MatchmakingRun run{std::move(parameter), true, Time().unscaledTime};
    if (!IsValid(run)) return log::Error("Invalid matchmaking parameters!");

    _run = std::move(run);
    _hasJoinedRoom = false;
    _announcedPremade.reset();
    _run.Log(fmt::format("[Run] {}", NameOf(_run.Mode)));
    GetScene().GetTweens().Pause("show_gift");
    OnStarted.Raise();
    // A handler of OnStarted may already have stopped the run, in which case the seeker must not
    // begin.
    if (IsActive()) _seeker->Begin();
}

void Matchmaking::FollowMaster(const std::string& roomName) {
    StartParameter join = _run;
    join.Mode = Mode::Join;
    join.GameInfo.GameID = roomName;
    // Run refuses to start while a run is active. Clearing the flag directly, not through End,
    // keeps the subscribers' handlers and raises no outcome: they see OnStarted again, with no
    // OnFinished between.
    _run.isActive = false;
    Run(std::move(join));
    _seeker->KeepTryingToJoin();
}

void Matchmaking::Tick() {
    if (!IsActive()) return;
    // Checked before the room is looked at, so a run that never gets into a room fails too.
    if (IsHardTimeout()) return Fail(Result::CreateError(_run.PurposeCode, "Tick() IsHardTimeout"));
    const Room* room = Network().CurrentRoom();
    if (!room || !_hasJoinedRoom) return;

    if (room->settings.isVisible != _isVisible) {
        _isVisible = room->settings.isVisible;
        _run.Log("[OnRoomUpdated]");
        // A handler may stop the run or leave the room, so nothing below may use room after this
        // event. The remaining checks wait for the next tick.
        return OnRoomUpdated.Raise(_isVisible);
    }
    if (IsTimeToStart(*room)) return SendStart();

    // A master's own start shows at once, but someone may have got in just before it and still need a seat.
    if (IsFlagSet(room->properties, kStartKey) && !Network().HasUnconfirmedWrites()) return Succeed();
    if (_announcedPremade) AnnouncePremade();
}

bool Matchmaking::IsTimeToStart(const Room& room) const {
    // A room waits for its start if it has no properties at all or its flag is false. One with
    // other properties but no flag is not started automatically, and a true flag keeps the start
    // from being sent again. A room for 4 with 2 players in it waits for the soft timeout.
    const bool* hasStarted = FindProperty<bool>(room.properties, kStartKey);
    const bool awaitsStart = room.properties.empty() || (hasStarted && !*hasStarted);
    return _run.AutomaticallySendStart && Network().IsMasterClient() && _run.HasGameConfig() && awaitsStart &&
           (room.IsFull() || IsSoftTimeout());
}

void Matchmaking::AnnouncePremade() {
    // The party comes back to this room after its match, and must not find itself sent off again.
    Network().SetRoomProperties({{kPremadeKey, PropertyValue()}});
    // Taken out of the member before the event, so a handler that begins a new run cannot pull it
    // away, and the next tick does not raise it again.
    const MatchmakingPremade premade = *std::exchange(_announcedPremade, std::nullopt);
    OnPremadeStarted.Raise(premade);
}

bool Matchmaking::OpenGame(const sim::RuntimeConfig& gameConfig) {
    if (!IsActive() || !Network().IsMasterClient()) return false;
    // The run has to hold the new configuration and type before MatchProperties is asked for
    // below.
    _run.GameInfo.GameConfig = gameConfig;
    _run.GameType = Type::Quickmatch;
    _run.Log("[OpenGame] " + gameConfig.GameplaySettings.Guid);

    RoomSettings settings = Network().CurrentRoom()->settings;
    settings.lobbyProperties = {kGameplayKey, kGameTypeKey};
    settings.maxPlayers = MatchSetup(GetScene()).TotalPlayers(gameConfig);
    settings.isVisible = true;
    // Sent ahead of the settings, which make the room visible, so that strangers find a room
    // already described as a quick match.
    Network().SetRoomProperties(_run.MatchProperties());
    Network().SetRoomSettings(settings);
    return true;
}

void Matchmaking::SendPremadeInfo(const MatchmakingPremade& premade) {
    Network().SetRoomProperties({{kPremadeKey, premade.ToByteArray()}});
}

void Matchmaking::SendStart() {
    Network().SetRoomProperties({{kStartKey, true}});
}

void Matchmaking::SendGameConfig() {
    if (!IsActive() || !_run.HasGameConfig()) return;
    Network().SetRoomProperties({{kConfigKey, sim::RuntimeConfig::ToByteArray(_run.GameInfo.GameConfig)}});
}

void Matchmaking::UpdatePlayerConfig(const sim::RuntimePlayer& playerConfig) {
    _run.GameInfo.PlayerConfig = playerConfig;
    SetPlayerConfig(Network(), playerConfig);
}

void Matchmaking::Stop(bool disconnect) {
    _run.Log(StopLine(false, disconnect, true));
    End(disconnect, [this] { OnCancel.Raise(); });
}

void Matchmaking::Succeed() {
    const Room& room = *Network().CurrentRoom();
    // The match starts from the room's configuration, not the run's own copy, so that all players
    // start from the same one. If it cannot be decoded, the run fails and the player leaves the
    // room.
    const auto config = DecodeProperty<sim::RuntimeConfig>(room.properties, kConfigKey);
    if (!config) return Fail(Result::CreateError(_run.PurposeCode, "The room's configuration is unreadable"));

    GameInfo gameInfo = _run.GameInfo;
    gameInfo.GameMode = lockstep::GameMode::Multiplayer;
    gameInfo.GameConfig = *config;
    gameInfo.GameID = room.name;
    gameInfo.PlayerID = Network().LocalPlayer().userId;
    _run.Log(StopLine(true, false, false));
    _run.Log(Result::Ok().ToString());
    End(false, [&] { OnSuccess.Raise(gameInfo); });
}

void Matchmaking::Fail(const Result& result) {
    _run.Log(StopLine(false, true, false));
    log::Error("Matchmaking stopped with result: {}", result.ToString());
    End(true, [&] { OnFail.Raise(result); });
}

void Matchmaking::End(bool disconnect, const std::function<void()>& raiseOutcome) {
    _seeker->Halt();
    // Cleared before leaving and before the events, so a Stop called from a handler finds no
    // active run and raises no second outcome. Without a run, End still leaves the room if asked,
    // then returns silently.
    const bool wasActive = std::exchange(_run.isActive, false);
    if (disconnect) LeaveRoomOrNetwork();
    if (!wasActive) return;

    raiseOutcome();
    OnFinished.Raise();
    // This also removes handlers that were subscribed during the events above, so a follow-up run
    // has to subscribe after End returns.
    ClearCallbacks();
}

void Matchmaking::LeaveRoomOrNetwork() {
    // Inside a room only the room is left and the connection stays; outside one the connection
    // itself is dropped. The player's properties are reset while still in the room.
    if (!Network().InRoom()) return Network().Disconnect();
    ResetPlayerProperties(Network());
    Network().LeaveRoom();
}

void Matchmaking::ClearCallbacks() {
    const auto clear = [](auto&... events) { (events.Clear(), ...); };
    // An event added to the class has to be listed here, or its handlers outlive the run.
    clear(OnStarted, OnFinished, OnCancel, OnFail, OnSuccess, OnRoomCreated, OnRoomJoined, OnRoomLeft, OnRoomUpdated,
          OnPlayerJoined, OnPlayerLeft, OnPlayerUpdated, OnPremadeStarted);
}

}  // namespace korvalen
