/*
 * Ties a runner to its views and passes the runner's events on to the context's own hub. A live
 * context also gets a replay manager and an emote channel, and a replay gets neither, so replays
 * never nest. Most queries read the runner's current frame afresh.
 */
#include "client/match/game_context.h"

#include "client/match/conversions.h"
#include "client/match/emotes.h"
#include "client/match/replay_manager.h"
#include "client/views/entity_updater.h"
#include "engine/scene/scene.h"
#include "sim/frame/frame.h"
#include "sim/run/runner.h"

namespace korvalen {

GameContext::GameContext(Scene& scene, GameInfo info, std::unique_ptr<sim::Runner> runner)
    : _scene(scene), _info(std::move(info)), _runner(std::move(runner)) {
    // Subscribed only now, so whatever the runner raised before it was handed over reaches no
    // view.
    _runner->EventRaised.Subscribe(*this, [this](const sim::AnyEvent& event) { _events.Raise(event); });
    _updater = scene.Root().AddChild("EntityUpdater").Add<EntityUpdater>(*this);
    if (IsReplay()) return;
    // The manager's constructor reads the config and settings and may start recording, so the
    // runner must already be in place.
    _replays = std::make_unique<ReplayManager>(*this);
    _emotes = std::make_unique<Emotes>(*this);
}

GameContext::~GameContext() {
    // Replays go first, since their manager refers back to this context and its runner.
    _replays.reset();
    // The scene owns the updater's object, and the handle is empty if the scene has already
    // destroyed it.
    if (_updater) _updater->Object().Destroy();
    _runner->Shutdown();
}

void GameContext::Tick() {
    _runner->Tick();
    _updater->Tick();
    if (_replays) _replays->Tick();
}

void GameContext::SetActive(bool isActive, bool isTicking) {
    _updater->SetActive(isActive, isTicking);
}

void GameContext::Restore() {
    _updater->Restore();
}

bool GameContext::IsReplay() const {
    return _runner->Mode() == lockstep::GameMode::Replay;
}

const sim::RuntimeConfig& GameContext::Config() const {
    return _runner->Config();
}

const sim::GameSettings& GameContext::Settings() const {
    return CurrentFrame().Settings().Game;
}

const sim::Frame& GameContext::CurrentFrame() const {
    return _runner->CurrentFrame();
}

const sim::Frame& GameContext::PredictedFrame() const {
    return _runner->PredictedFrame();
}

const sim::Gameplay* GameContext::GetGameplay() const {
    return CurrentFrame().GetGameplay();
}

sim::PlayerRef GameContext::GetLocalPlayer() const {
    const std::span<const int> players = _runner->LocalPlayers();
    return players.empty() ? sim::PlayerRef() : players.front();
}

bool GameContext::IsControlledHere(sim::PlayerRef player) const {
    return player.IsValid() && player == GetLocalPlayer();
}

Color GameContext::GetTeamColor(sim::PlayerRef player) const {
    const sim::Gameplay* gameplay = GetGameplay();
    // Stays null with no gameplay in the frame, an invalid player or a player in no team, and all
    // three end in white.
    const sim::TeamContext* team = gameplay && player.IsValid() ? gameplay->FindTeamByPlayer(player) : nullptr;
    return team ? ToColor(team->ToColor()) : kWhite;
}

const sim::RuntimePlayer& GameContext::GetPlayerConfig(sim::PlayerRef player) const {
    return CurrentFrame().GetPlayerOrAIConfig(player);
}

}  // namespace korvalen
