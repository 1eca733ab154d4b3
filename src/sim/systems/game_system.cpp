#include "sim/systems/game_system.h"

#include "base/log.h"
#include "sim/frame/frame.h"
#include "sim/systems/collision_info.h"

namespace korvalen::sim {
namespace {

// Bots go along with anything, but never start a rematch by themselves.
bool IsRematchAgreed(const Frame& frame) {
    bool hasPerson = false;
    for (const Ghost& ghost : frame.GetAllGhosts()) {
        if (ghost.Fields.IsAI) continue;
        if (!ghost.Fields.Rematch) return false;
        hasPerson = true;
    }
    return hasPerson && frame.GetGhostsReadyCount() > 0;
}

// Whether the tick was spent on a rematch. That takes two, because slots are freed only when a tick ends.
bool ProcessRematch(Frame& frame) {
    Gameplay* finished = frame.GetGameplay();

    // The seats are not asked again: one that changed hands in between could never answer, with no match to read it.
    if (finished == nullptr) {
        for (Ghost& ghost : frame.GetAllGhosts()) ghost.Reset();
        if (Gameplay* next = frame.Create<Gameplay>()) next->Initialize(frame);
        return true;
    }
    if (!IsRematchAgreed(frame)) return false;

    for (Car& car : frame.GetAllCars()) frame.Destroy(&car);
    frame.Destroy(frame.GetBall());
    frame.Destroy(finished);
    return true;
}

}  // namespace

void GameSystem::OnInit(Frame& frame) {
    frame.Create<Level>()->Initialize(frame.Settings().Level);
    frame.Create<Gameplay>()->Initialize(frame);
    for (int seat = 0; seat < frame.PlayerCount(); ++seat) frame.Create<Ghost>()->Initialize(frame, seat);
}

void GameSystem::Update(Frame& frame) {
    if (ProcessRematch(frame)) return;

    Gameplay& gameplay = *frame.GetGameplay();
    for (Ghost& ghost : frame.GetAllGhosts()) ghost.ProcessInput(frame, gameplay.State());
    gameplay.Update(frame);
    if (!gameplay.IsRunning()) return;
    for (const Ghost& ghost : frame.GetAllGhosts()) ghost.Update(frame);
}

void GameSystem::OnPlayerDataSet(Frame& frame, PlayerRef player) {
    log::Info("OnPlayerDataSet {} {}", player.Seat(), frame.Number());
    frame.GetGhost(player)->SetPlayerConfig(frame, /*overwrite=*/true);
}

void GameSystem::OnTriggerStaticBall(Frame& frame, Ball& ball, const StaticCollisionInfo& info) {
    if (info.StaticData.Layer != ToInt(EGameLayer::Goal)) return;
    if (Gameplay* gameplay = frame.GetGameplay()) gameplay->Score(frame, ball, info.StaticData.ColliderId);
}

}  // namespace korvalen::sim
