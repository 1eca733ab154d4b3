/*
 * Runs the ball's life from hanging above the centre, through the kick-off impulse, to the upkeep
 * of each tick. It also remembers the last two different cars to touch it, the older one only for
 * a limited time.
 */
#include "sim/entities/ball.h"

#include "sim/frame/frame.h"
#include "sim/settings/ball_settings.h"
#include "sim/settings/game_settings.h"

namespace korvalen::sim {

void Ball::Initialize(const Frame& frame) {
    const MatchSettings& settings = frame.Settings();
    Fields.GameSettings = &settings.Game;
    Fields.Settings = &settings.Ball;
    Prefab = settings.Ball.Prefab;
    Transform = {.Position = {0, 10, 0}};
}

void Ball::Activate(const Frame& frame, const Vector3& impulse) {
    Fields.FirstInstigator = EntityRefCar::None();
    Fields.SecondInstigator = EntityRefCar::None();
    Body = frame.Settings().Ball.PhysicsSettings.MakeBody();
    Body.AddLinearImpulse(impulse);
}

void Ball::Update(const Frame& frame) {
    Body.Velocity = Body.Velocity.ClampedTo(frame.Settings().Ball.MaxVelocity);
    Fields.InstigatorTime -= frame.DeltaTime();
    // Only the older car is forgotten; the last one to touch the ball stays.
    if (Fields.InstigatorTime <= 0) Fields.SecondInstigator = EntityRefCar::None();
}

void Ball::ProcessCollision(Frame& frame, EntityRefCar car) {
    // A repeated touch neither restarts the timer nor pushes the other car out. Touches by A, B, B
    // leave B first and A second.
    if (car == Fields.FirstInstigator) return;
    Fields.SecondInstigator = Fields.FirstInstigator;
    Fields.FirstInstigator = car;
    Fields.InstigatorTime = frame.Settings().Game.Time.InstigatorGoalTimeout;
    frame.Events().Bounce(car, Ref);
}

}  // namespace korvalen::sim
