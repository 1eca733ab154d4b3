#pragma once

#include <memory>
#include <optional>

#include "client/match/game_info.h"
#include "engine/scene/component.h"
#include "platform/rooms/room_listener.h"

namespace korvalen {

namespace lockstep {
class PeerLink;
}  // namespace lockstep
namespace sim {
class Runner;
}  // namespace sim

class CameraManager;
class GameContext;
class GameInput;
class GoalReplay;
class GUIManager;
class Level;
class MatchFinder;
class RoomNetwork;

// The shell of the match client, and the only owner of a running match. It provides itself as a service.
//
// A match is first queued, until its runner reports that its game has started, and then runs in a GameContext. Someone
// who rejoins catches up with the server in between.
class Game final : public Component, private RoomListener {
public:
    Game();
    ~Game() override;

    // Loads the balls and opens the home screen.
    void Init();
    bool Ready() const { return _ready; }

    // False, with the reason logged, when the match cannot start.
    bool StartMatch(const GameInfo& info);
    void StopMatch();

    void InitializeApplication();

    GameInput& Input() const { return *_input; }
    CameraManager& Camera() const { return *_camera; }
    GUIManager& GUI() const { return *_gui; }
    GameContext* Context() const { return _gameContext.get(); }

private:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;
    void OnConnectionFail(DisconnectCause cause) override;
    void OnLeftRoom() override;

    void CreateRunner();
    void OnGameStarted();
    void SendLocalPlayers();
    void InitializeGameplay();
    void ActivateLevel();
    void DeinitializeGameplay();
    void TrySaveMatchRoomActivity();
    // The running match's, or else the queued one.
    const sim::Runner& ActiveRunner() const;

    Routine InitializeGameplayDelayed(float fade);
    Routine WatchTheRelay();
    Routine Reconnect();
    Routine AbandonMatch(std::string reason);
    Routine RestoreViews();

    // Both are missing from a game that cannot go online.
    RoomNetwork* Rooms() const;
    MatchFinder* Matchmaking() const;

    Handle<SceneObject> _levels;
    Handle<GameInput> _input;
    Handle<CameraManager> _camera;
    Handle<GUIManager> _gui;
    Handle<GoalReplay> _goalReplay;
    Handle<Level> _level;
    bool _ready = false;

    std::unique_ptr<lockstep::PeerLink> _link;  // outlives the runner that plays through it
    std::optional<GameInfo> _queuedInfo;
    std::unique_ptr<sim::Runner> _queuedRunner;
    std::unique_ptr<GameContext> _gameContext;
};

}  // namespace korvalen
