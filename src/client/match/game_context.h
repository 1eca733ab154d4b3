#pragma once

#include <memory>

#include "client/match/events.h"
#include "client/match/game_info.h"
#include "client/views/register.h"
#include "engine/math/color.h"

namespace korvalen {

namespace sim {
class Frame;
class Runner;
struct Gameplay;
struct GameSettings;
}  // namespace sim

class Emotes;
class EntityUpdater;
class ReplayManager;
class Scene;

// One running simulation as the client sees it: the live match, or one goal replay. It owns the runner and everything
// that hangs on it, and must not be destroyed from inside its own Tick.
class GameContext : public Lifetime {
public:
    GameContext(Scene& scene, GameInfo info, std::unique_ptr<sim::Runner> runner);
    ~GameContext();

    // The runner, then the views, then the replays.
    void Tick();

    // Shows or hides the views, and lets their own behaviour run or not.
    void SetActive(bool isActive, bool isTicking);
    void Restore();

    Scene& GetScene() const { return _scene; }
    const GameInfo& Info() const { return _info; }
    sim::Runner& Runner() const { return *_runner; }
    Events& GetEvents() { return _events; }
    Register& GetRegister() { return _register; }
    EntityUpdater& GetEntityUpdater() const { return *_updater; }

    // Null in a replay.
    ReplayManager* Replays() const { return _replays.get(); }
    Emotes* GetEmotes() const { return _emotes.get(); }

    bool IsReplay() const;
    const sim::RuntimeConfig& Config() const;
    const sim::GameSettings& Settings() const;
    const sim::Frame& CurrentFrame() const;
    const sim::Frame& PredictedFrame() const;

    // Null during the tick in which a rematch replaces it.
    const sim::Gameplay* GetGameplay() const;

    // Nobody when the game has no local player.
    sim::PlayerRef GetLocalPlayer() const;

    // Whether this device's controls drive the player's car. A local match has every seat, and plays the first.
    bool IsControlledHere(sim::PlayerRef player) const;

    // White for a player who is in no team.
    Color GetTeamColor(sim::PlayerRef player) const;
    const sim::RuntimePlayer& GetPlayerConfig(sim::PlayerRef player) const;

    // The frame at which a replay ends.
    int32_t EndFrame = 0;

private:
    Scene& _scene;
    GameInfo _info;
    Events _events;
    Register _register;
    std::unique_ptr<sim::Runner> _runner;
    Handle<EntityUpdater> _updater;
    std::unique_ptr<ReplayManager> _replays;
    std::unique_ptr<Emotes> _emotes;
};

}  // namespace korvalen
