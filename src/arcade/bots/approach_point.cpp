#include "arcade/bots/approach_point.h"

#include "arcade/arena/arena.h"
#include "arcade/ball/ball.h"
#include "arcade/car/rocket_car.h"
#include "arcade/ground.h"
#include "arcade/match/game_manager.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"

namespace korvalen::arcade {

namespace {

// Degrees round the ball: within the first the car is lined up, and it goes round by at most the second at a time.
constexpr float kLinedUp = 32;
constexpr float kStride = 65;

constexpr float kBerth = 6;
constexpr float kWallMargin = 3;
constexpr float kReached = 3;

}  // namespace

void ApproachPoint::Update() {
    const GameManager& game = *GameManager::Instance();
    const Arena& arena = game.CurrentArena();
    const Vec3 goal =
        arena.SideOf(!_car.isHome).kale->Position() * (1 + arena.shape.goalDepth / 2 / arena.shape.halfLength);
    if (_car.haveBall) return Object().SetPosition(goal);

    const Vec3 ball = Flat(game.ball->Body().Position());
    const Vec3 behind = Normalized(ball - goal);
    const Vec3 bearing = Normalized(Flat(_car.Body().Position()) - ball);
    const float offLine = Angle(bearing, behind);
    const float radius = game.ball->Radius();

    const Quat round = Slerp(LookRotation(bearing), LookRotation(behind), Fraction(kStride, offLine));
    const Vec3 limit(arena.shape.halfWidth - kWallMargin, 0, arena.shape.halfLength - kWallMargin);
    const Vec3 beside = glm::clamp(ball + round * kForward * (radius + kBerth), -limit, limit);

    // Where a wall leaves no room to go further round, any hit is better than none.
    const bool isBlocked = glm::distance(beside, Flat(_car.Body().Position())) < kReached;
    Object().SetPosition(offLine < kLinedUp || isBlocked ? ball + behind * (radius / 2) : beside);
}

}  // namespace korvalen::arcade
