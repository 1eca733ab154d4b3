/*
 * Adds the game's own effects to contacts that the physics reports. In a contact between two
 * bodies, only the first entity is kicked or shoved and the other counts as the striker, so a
 * striking car is itself pushed only by a call with the roles swapped. Contacts with the map are
 * sorted by layer: walls stun cars and push bodies off, and the floor spins the ball.
 */
#include "sim/systems/bounce_system.h"

#include "sim/frame/frame.h"
#include "sim/settings/ball_settings.h"
#include "sim/settings/car_settings.h"
#include "sim/systems/collision_info.h"

namespace korvalen::sim {
namespace {

void KickBall(Frame& frame, Ball& ball, const Car& striker, const DynamicCollisionInfo& info) {
    ball.ProcessCollision(frame, striker.Ref);
    const BounceSettings& bounce = striker.Settings(frame).Bounce;
    const ImpulseSetting& strength = striker.IsVisuallyDashing(frame) ? bounce.ImpulseVsBallDash : bounce.ImpulseVsBall;
    // The normal points from the ball to the car, so it is negated to drive the ball away.
    // Strength applies axis by axis: a normal of (-1, 0, 0) with Horizontal 10 and Vectical 4
    // gives (10, 0, 0), with lift only where the normal has a vertical part.
    ball.Body.AddLinearImpulse(-MathAddon::Multiply(info.ContactNormal3D, strength.ToVector3()));
}

void ShoveCar(Frame& frame, Car& car, const Car& striker, const DynamicCollisionInfo& info) {
    // Cars drive home through each other after a goal.
    const Gameplay* gameplay = frame.GetGameplay();
    // Returning here also skips the stun, the shove and the event.
    if (gameplay != nullptr && gameplay->State() == EGameplayState::Score) return info.SetIgnoreCollision(true);

    const CarSettings& settings = striker.Settings(frame);
    const BounceSettings& bounce = settings.Bounce;
    car.SetMoveDisabled(settings.DisableMoveTimeInSec);

    const Fixed strength = striker.IsVisuallyDashing(frame) ? bounce.ImpulseVsCarDash : bounce.ImpulseVsCar;
    // A striker of BounceMass 2 shoves a car of 1 at double strength; the other way round it is
    // half.
    const Fixed massRatio = bounce.BounceMass / car.Settings(frame).Bounce.BounceMass;
    // The reset has to come before the impulse, or it would wipe out the shove.
    if (bounce.ResetVelocityVsCar) car.Body.Velocity = {};
    car.Body.AddLinearImpulse(-info.ContactNormal3D * strength * massRatio);
    frame.Events().Bounce(striker.Ref, car.Ref);
}

// Spins the ball towards rolling without slipping. Its linear velocity is left to the physics.
void AddBallFriction(const Frame& frame, Ball& ball, const StaticCollisionInfo& info) {
    const Vector3 arm = info.ContactPoint3D - ball.Transform.Position;
    // This is the velocity of the ball's surface at the contact, and it is zero along the floor
    // when the ball rolls cleanly.
    const Vector3 surfaceVelocity = ball.Body.Velocity + Cross(ball.Body.AngularVelocity, arm);
    const Vector3 slip = surfaceVelocity - info.ContactNormal3D * Dot(surfaceVelocity, info.ContactNormal3D);
    const Vector3 impulse = slip * ball.Body.InverseMass;
    // For a velocity of (4, 0, 0) and an arm of (0, -1, 0) without spin, the cross product turns
    // the ball towards negative z. At -4 about z the slip is gone and the spin stops growing.
    ball.Body.AngularVelocity += Cross(impulse, arm) * frame.Settings().Ball.CustomFriction * frame.DeltaTime();
}

}  // namespace

void BounceSystem::OnDynamicCollisionEnter(Frame& frame, BodyEntity& entity, BodyEntity& other,
                                           const DynamicCollisionInfo& info) {
    const Car* striker = CastTo<Car>(&other);
    if (striker == nullptr) return;
    if (Ball* ball = CastTo<Ball>(&entity)) KickBall(frame, *ball, *striker, info);
    if (Car* car = CastTo<Car>(&entity)) ShoveCar(frame, *car, *striker, info);
}

void BounceSystem::OnStaticCollisionEnter(Frame& frame, BodyEntity& entity, const StaticCollisionInfo& info) {
    Car* car = CastTo<Car>(&entity);
    if (car != nullptr && info.StaticData.Layer == ToInt(EGameLayer::Wall)) {
        car->SetMoveDisabled(car->Settings(frame).DisableMoveTimeInSec);
    }
    // Lets the floor act on the ball from the first contact on, not only while it stays.
    OnStaticCollisionStay(frame, entity, info);
}

void BounceSystem::OnStaticCollisionStay(Frame& frame, BodyEntity& entity, const StaticCollisionInfo& info) {
    Ball* ball = CastTo<Ball>(&entity);
    if (ball != nullptr && info.StaticData.Layer == ToInt(EGameLayer::Floor)) AddBallFriction(frame, *ball, info);
}

void BounceSystem::OnStaticCollisionExit(Frame& frame, BodyEntity& entity, int32_t layer) {
    if (layer != ToInt(EGameLayer::Wall)) return;
    const Car* car = CastTo<Car>(&entity);
    // Anything that is not a car gets the ball's amplifier.
    const Fixed strength =
        car != nullptr ? car->Settings(frame).Bounce.AmplifierVsWall : frame.Settings().Ball.Bounce.AmplifierVsWall;
    // Only the direction of the velocity counts, so the push is equally strong for slow and fast
    // bodies.
    entity.Body.AddLinearImpulse(entity.Body.Velocity.Normalized() * strength);
}

}  // namespace korvalen::sim
