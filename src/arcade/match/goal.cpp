/*
 * Turns the ball's entry into a goal's trigger into a celebration, a score and the ball's own
 * reaction.
 */
#include "arcade/match/goal.h"

#include "arcade/ball/ball.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "arcade/match/rocket_manager.h"
#include "arcade/tags.h"
#include "engine/scene/scene_object.h"

namespace korvalen::arcade {

void Goal::Awake() {
    Object().Get<RigidBody>()->onTriggerEnter.Subscribe(*this, [this](RigidBody& other) {
        if (!other.HasTag(tag::kBall) || !GameManager::Instance()->IsMatchRunning()) return;
        // A ball in the away goal passes false here, which picks the cars whose isHome is true.
        PlayersManager::Instance()->SetPlayersDoAnimationBool(!_isAway);
        RocketManager::Instance()->AddGoal(_isAway);
        other.Object().Get<Ball>()->OnGoal(_isAway);
    });
}

}  // namespace korvalen::arcade
