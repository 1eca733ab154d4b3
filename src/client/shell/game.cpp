/*
 * Runs a match from start to teardown and ties the input, camera, screens and arena to it.
 * StartMatch queues a runner, which Update ticks until it reports its start; InitializeGameplay
 * then moves it into a GameContext, and from there the context is ticked instead. A rejoining
 * player first catches up behind an overlay. StopMatch, a lost connection and a removal from the
 * room all end in DeinitializeGameplay, which also copes with a runner that is still queued.
 */
#include "client/shell/game.h"

#include "base/log.h"
#include "client/arena/level.h"
#include "client/arena/levels.h"
#include "client/cameras/camera_manager.h"
#include "client/gui/general/gui_view_message.h"
#include "client/gui/match/gui_view_reconnecting.h"
#include "client/input/game_input.h"
#include "client/match/ai_random_settings.h"
#include "client/match/game_context.h"
#include "client/shell/front_end.h"
#include "client/shell/goal_replay.h"
#include "client/views/entity_updater.h"
#include "client/views/orb.h"
#include "engine/host/main_loop.h"
#include "engine/scene/scene.h"
#include "lockstep/relay/peer_link.h"
#include "platform/rooms/room_network.h"
#include "profile/setup/matchmaking_settings.h"
#include "sim/frame/frame.h"
#include "sim/run/runner.h"
#include "sim/settings/game_settings.h"
#include "sim/settings/gameplay_settings.h"
#include "sim/settings/level_settings.h"

namespace korvalen {
namespace {

constexpr int kFrameRate = 60;
constexpr float kRejoinFadeSeconds = 1;
// These come on top of the one tick that Update gives the queued runner.
constexpr int kCatchUpTicksPerFrame = 5;
constexpr float kLongestRelaySilenceSeconds = 10;

}  // namespace

Game::Game() = default;
Game::~Game() = default;

RoomNetwork* Game::Rooms() const {
    return GetScene().Services().Find<RoomNetwork>();
}

MatchFinder* Game::Matchmaking() const {
    return GetScene().Services().Find<MatchFinder>();
}

void Game::Awake() {
    InitializeApplication();
    GetScene().Services().Provide<Game>(*this);
    _levels = Object().Instantiate("Levels", BuildLevels);
    _goalReplay = Object().Add<GoalReplay>();

    const SceneObject& root = GetScene().Root();
    _input = root.GetInChildren<GameInput>();
    _camera = root.GetInChildren<CameraManager>();
    _gui = root.GetInChildren<GUIManager>();
    if (MatchFinder* matchmaking = Matchmaking()) matchmaking->Initialize();
    _camera->Initialize();
    _gui->Initialize(this);
}

void Game::InitializeApplication() {
    GetScene().Services().Get<MainLoop>().targetFrameRate = kFrameRate;
}

void Game::Init() {
    _ready = false;
    Orb::LoadModels(GetScene());
    GetScene().Services().Get<HomeScreen>().OpenHome();
    _ready = true;
}

void Game::Update() {
    if (_queuedRunner) _queuedRunner->Tick();
    if (_gameContext) _gameContext->Tick();
    if (MatchFinder* matchmaking = Matchmaking()) matchmaking->Tick();
    _input->Tick();
    _gui->Tick();
}

void Game::OnDestroy() {
    // The screens let go of the context before it is destroyed.
    if (_gui) _gui->ClearContext();
    _gameContext.reset();
    _queuedRunner.reset();
    if (MatchFinder* matchmaking = Matchmaking()) matchmaking->Deinitialize();
}

bool Game::StartMatch(const GameInfo& info) {
    const bool isOnline = info.GameMode == lockstep::GameMode::Multiplayer;
    if (_gameContext || _queuedRunner) {
        log::Error("Another match in progress!");
        return false;
    }
    if (isOnline && !(Rooms() && Rooms()->InRoom())) {
        log::Error("Not connected during start match");
        return false;
    }

    log::Info("Starting match");
    _queuedInfo = info;
    // Opened before the runner, which gets only a raw pointer to it. A local match has none, and
    // later code takes a null link to mean offline.
    _link = isOnline ? Rooms()->OpenMatchLink() : nullptr;
    try {
        CreateRunner();
    } catch (const std::exception& error) {
        log::Error("The match cannot start: {}", error.what());
        _queuedInfo.reset();
        return false;
    }
    // Only once the runner exists, so a start that failed leaves no listener behind.
    if (isOnline) Rooms()->AddListener(*this);
    TrySaveMatchRoomActivity();
    return true;
}

void Game::CreateRunner() {
    log::Debug("<color=magenta>{}</color>", _queuedInfo->PlayerID);
    sim::StartParameters parameters{.runnerId = _queuedInfo->GameID,
                                    .gameMode = _queuedInfo->GameMode,
                                    .runtimeConfig = _queuedInfo->GameConfig,
                                    .pollInput = [this](int player) { return _input->PollInput(player); },
                                    .link = _link.get()};
    _queuedRunner = std::make_unique<sim::Runner>(GetScene().Services().Get<const lockstep::AssetDatabase>(),
                                                  GetScene().GetClock(), std::move(parameters));
    _queuedRunner->GameStarted.Subscribe(*this, [this] { OnGameStarted(); });
    // The routine puts the teardown off to a later frame, because this runner is the one calling.
    _queuedRunner->Refused.Subscribe(*this, [this] { StartRoutine(AbandonMatch("Resuming a running match failed")); });
}

void Game::OnGameStarted() {
    for (const int player : _queuedRunner->LocalPlayers())
        log::Debug("GetLocalPlayers <color=magenta>{}</color>", player);
    if (_link) StartRoutine(WatchTheRelay());
    // Someone rejoining has a stretch of the match to simulate first, so the context, the views
    // and the player data wait until that is done.
    if (_queuedInfo->IsReconnecting) {
        StartRoutine(InitializeGameplayDelayed(kRejoinFadeSeconds));
    } else {
        InitializeGameplay();
        SendLocalPlayers();
    }
}

void Game::SendLocalPlayers() {
    // A local match has every seat, and gives all but the first to bots.
    sim::Runner& runner = _gameContext->Runner();
    const auto& bots = GetScene().Services().Get<const AIRandomSettings>();
    for (const int player : runner.LocalPlayers()) {
        runner.SendPlayerData(
            player, _gameContext->IsControlledHere(player) ? _gameContext->Info().PlayerConfig : bots.CreateRandom());
    }
}

void Game::InitializeGameplay() {
    // Empties both queue members, so from here ActiveRunner finds the runner in the context and
    // StartMatch is blocked by the context instead.
    _gameContext = std::make_unique<GameContext>(GetScene(), *std::exchange(_queuedInfo, {}), std::move(_queuedRunner));
    _input->SetContext(*_gameContext);
    _camera->SetContext(*_gameContext);
    _gui->SetContext(*_gameContext);
    ActivateLevel();
    _gameContext->GetEvents().Subscribe<sim::EventScored>(*this, [this](const auto&) {
        if (!_gameContext->Settings().Replay.IsEnabled) return;
        _goalReplay->Begin(*_gameContext, _level.Get());
        TrySaveMatchRoomActivity();
    });
    // A rematch outlasts what was remembered of the match before it.
    _gameContext->GetEvents().Subscribe<sim::EventGameplayStarted>(*this,
                                                                   [this](const auto&) { TrySaveMatchRoomActivity(); });
    _camera->EnableDefaultCamera();
}

// Goes on through all the levels after a match is found, so that the others are shut down too. If
// no name fits, _level stays null, and the teardown allows for that.
void Game::ActivateLevel() {
    const std::string& name = _gameContext->CurrentFrame().Settings().Level.Name;
    for (Level* level : _levels->GetAllInChildren<Level>()) {
        level->Deinitialize();
        if (level->Object().Name() != name) continue;
        _level = level;
        level->Initialize(*_gameContext);
        level->Register(*_gameContext);
    }
}

Routine Game::InitializeGameplayDelayed(float fade) {
    GUIViewReconnecting& overlay = *_gui->Open<GUIViewReconnecting>();
    overlay.Show(0);
    log::Debug("<color=green>InitializeGameplayDelayed</color> Starting");

    const sim::Runner& runner = *_queuedRunner;
    do {
        co_await NextFrame();
        for (int tick = 0; tick < kCatchUpTicksPerFrame; ++tick) _queuedRunner->Tick();
        log::Debug("<color=green>InitializeGameplayDelayed</color> Simulating {}<{}", runner.VerifiedTime(),
                   runner.ServerTime());
    } while (runner.ServerTime() <= 0 || runner.ServerTime() > runner.VerifiedTime());
    // The views are made only now, so they never hear the events of the stretch that was caught
    // up.
    InitializeGameplay();
    log::Debug("<color=green>InitializeGameplayDelayed</color> Initializing gameplay");
    co_await NextFrame();

    log::Debug("<color=green>InitializeGameplayDelayed</color> Complete");
    _gameContext->GetEntityUpdater().SetTeleportOnce();
    _camera->EnableGameCamera();
    overlay.Hide(fade);
    co_await Wait(fade);

    overlay.Close();
    TrySaveMatchRoomActivity();
    // Needs the context that InitializeGameplay made, and its player config.
    SendLocalPlayers();
}

// One of the two runners must exist. Routines that call this are therefore stopped before a
// teardown.
const sim::Runner& Game::ActiveRunner() const {
    return _gameContext ? _gameContext->Runner() : *_queuedRunner;
}

// A firewall may let the room's connection through and drop the match's datagrams, and then nothing else ever fails.
Routine Game::WatchTheRelay() {
    // Starts at -1 so that a server time of 0 still gets a first wait. Each round notes the time
    // and looks again ten seconds later: 12 that has become 21 earns another round, 12 that is
    // still 12 ends the match. The runner is looked up anew each time, since it may have moved
    // into the context during the wait.
    for (double heardUntil = -1; ActiveRunner().ServerTime() > heardUntil;) {
        heardUntil = ActiveRunner().ServerTime();
        co_await WaitRealtime(kLongestRelaySilenceSeconds);
    }
    co_await AbandonMatch("The match is not getting through. A firewall may be blocking the server's UDP port.");
}

void Game::TrySaveMatchRoomActivity() {
    // A link exists only if there was a room service to open it, so testing it first also guards
    // the call after it.
    if (!_link || !Rooms()->InRoom() || !Matchmaking()) return;
    const sim::Runner& runner = ActiveRunner();
    const sim::GameplaySettings& settings = runner.CurrentFrame().Settings().Gameplay;
    const sim::Gameplay* gameplay = runner.CurrentFrame().GetGameplay();
    // Before that state the remaining time is not used, and the full length of the game stands in
    // for it.
    const bool isClockSet = gameplay && gameplay->State() > sim::EGameplayState::WaitingForPlayers;
    const float secondsLeft =
        isClockSet ? gameplay->GameplayData.RemainingTime.AsFloat() : static_cast<float>(settings.GameTime());
    const float extraTime = GetScene().Services().Get<MatchmakingSettings>().ReconnectToRunningGameExtraTime;
    // With 75 seconds left and 30 of extra time, the match is remembered for 105.
    Matchmaking()->RememberMatch(Rooms()->CurrentRoom()->name, settings.Guid(), secondsLeft + extraTime,
                                 Rooms()->CurrentRegion());
}

void Game::StopMatch() {
    // First, because the relay watch and the catch-up both use a runner that is about to go.
    StopAllRoutines();
    // Must come before the teardown, which resets the link tested here.
    if (_link && Matchmaking()) Matchmaking()->ForgetMatch();
    DeinitializeGameplay();
}

void Game::DeinitializeGameplay() {
    if (Rooms()) Rooms()->RemoveListener(*this);
    _goalReplay->StopAllRoutines();
    if (_level) {
        // Needs the context, so the level goes before it is reset. A level is set only while there
        // is a context.
        _level->Unregister(*_gameContext);
        std::exchange(_level, nullptr)->Deinitialize();
    }
    // These three were given the context by reference, so they drop it before it is destroyed.
    _gui->ClearContext();
    _camera->ClearContext();
    _input->ClearContext();

    // A runner that was left queued would block every later match.
    _gameContext.reset();
    _queuedRunner.reset();
    _queuedInfo.reset();
    // After both runners, which hold a raw pointer to it.
    _link.reset();
    _camera->EnableDefaultCamera();
}

void Game::OnConnectionFail(DisconnectCause) {
    // Stops listening first, so that leaving the room as a result does not also abandon the match.
    Rooms()->RemoveListener(*this);
    // Before the new routine starts, or it would be stopped with the rest.
    StopAllRoutines();
    StartRoutine(Reconnect());
}

// Every other way out of the room has stopped listening by now, so the room's master has thrown the player out.
void Game::OnLeftRoom() {
    StartRoutine(AbandonMatch("You were removed from the match."));
}

Routine Game::Reconnect() {
    _goalReplay->StopAllRoutines();
    _gui->CloseAll();
    co_await NextFrame();
    // Not StopMatch, which would forget the match that is about to be rejoined.
    DeinitializeGameplay();
    co_await NextFrame();
    GetScene().Services().Get<HomeScreen>().OpenHome();
    co_await NextFrame();
    GetScene().Services().Get<HomeScreen>().RejoinRunningMatch();
}

// The reason is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the wait.
Routine Game::AbandonMatch(std::string reason) {
    // The runner that brought the news is still on the stack.
    co_await NextFrame();
    Rooms()->LeaveRoom();
    StopMatch();
    _gui->CloseAll();
    GetScene().Services().Get<HomeScreen>().ReturnFromMatch();
    _gui->Open<GUIViewMessage>()->SetMessage(reason);
}

void Game::OnApplicationPause(bool isPaused) {
    if (!isPaused) StartRoutine(RestoreViews());
}

Routine Game::RestoreViews() {
    constexpr int kFramesToSettle = 3;
    for (int frame = 0; frame < kFramesToSettle; ++frame) co_await NextFrame();
    // The match may have ended during the wait, so the context is tested only now.
    if (_gameContext) _gameContext->Restore();
}

}  // namespace korvalen
