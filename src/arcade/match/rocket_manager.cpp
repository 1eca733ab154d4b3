/*
 * Keeps the score, and on a goal moves the game into its goal state and updates the menus.
 */
#include "arcade/match/rocket_manager.h"

#include "arcade/hooks.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "services/menus/tell.h"

namespace korvalen::arcade {

void RocketManager::AddGoal(bool isAway) {
    // The side that scores is the one whose goal it was not: true raises homeGoals and shows the
    // home colour.
    const bool homeScored = isAway;
    GameManager::Instance()->gameState = GameState::goal;
    ++(homeScored ? homeGoals : awayGoals);
    Tell(GetScene(), &MatchMenus::SetScoreBoard, homeGoals, awayGoals);
    Tell(GetScene(), &MatchMenus::ShowGoalPanel, PlayersManager::Instance()->TeamOf(homeScored).color);
}

void RocketManager::ResetScore() {
    homeGoals = awayGoals = 0;
    Tell(GetScene(), &MatchMenus::SetScoreBoard, 0, 0);
}

}  // namespace korvalen::arcade
