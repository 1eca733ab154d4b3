/*
 * Rules for a lone player, with no clock: Initialize seats player 0 and sets a flag in the
 * Gameplay, and the mode is active until Finish clears it.
 */
#include "sim/rules/gameplay_free.h"

#include "sim/frame/frame.h"
#include "sim/settings/level_settings.h"

namespace korvalen::sim {

bool GameplayFree::IsActive(const Gameplay& gameplay) const {
    return gameplay.GameplayData.IsActive();
}

void GameplayFree::Initialize(const Frame& /*frame*/, Gameplay& gameplay) const {
    gameplay.Teams(0).Players(0).Player = PlayerRef(0);
    gameplay.GameplayData.SetActive(true);
}

void GameplayFree::Finish(Gameplay& gameplay) const {
    gameplay.GameplayData.SetActive(false);
}

void GameplayFree::OnGoal(Frame& frame, Gameplay& gameplay, const Ball& ball, int32_t goalID) const {
    // The goal's side is not compared with the car's team, so there are no own goals here. Without
    // a car the event still goes out, with an empty player.
    const Car* scorer = frame.GetCar(ball.Fields.FirstInstigator);
    const PlayerRef player = scorer != nullptr ? scorer->Fields.Player : PlayerRef();
    if (PlayerContext* place = gameplay.FindPlayer(player)) ++place->Statistics.Goals;
    frame.Events().Scored(frame.Settings().Level.GetTeamID(goalID), player, ball.Transform.Position);
}

}  // namespace korvalen::sim
