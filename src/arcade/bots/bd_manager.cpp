/*
 * Shares the ball with the bots' behaviour trees through the scene's global variables;
 * GameManager's ball must be set before Init.
 */
#include "arcade/bots/bd_manager.h"

#include "arcade/ball/ball.h"
#include "arcade/match/game_manager.h"
#include "base/log.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/scene/scene_object.h"

namespace korvalen::arcade {

void BDManager::Init() {
    log::Debug("BD-Manager-Init");
    behaviour::GlobalVariables(GetScene())["ball_transform"] = Handle(GameManager::Instance()->ball->Object());
}

}  // namespace korvalen::arcade
