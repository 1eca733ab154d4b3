/*
 * Turns one tick's input into a car's heading and velocity. Move settles the nitro reserve,
 * steers, lets the stronger of engine and coasting set the velocity, and handles a dash last.
 * Driving charges the dash through DashTime, and every dash request sets it back to zero. Changes
 * of nitro and dash state are announced as events.
 */
#include "sim/entities/car.h"
#include "sim/frame/frame.h"
#include "sim/settings/car_settings.h"
#include "sim/settings/game_settings.h"

namespace korvalen::sim {
namespace {

Vector3 Heading(const Car& car) {
    return car.Transform.Rotation.Forward();
}

void FaceTowards(Car& car, const Vector3& target) {
    // The height difference is removed so that the car turns without tilting.
    car.Transform.Rotation = Quaternion::LookRotation(MathAddon::ZeroY(target - car.Transform.Position));
}

void SetNitroActive(Frame& frame, Car& car, bool isActive) {
    // Called every tick, so only a real change may raise an event.
    if (car.Fields.IsNitroActive == isActive) return;
    car.Fields.IsNitroActive = isActive;
    if (isActive) {
        frame.Events().NitroActivated(car.Ref);
    } else {
        frame.Events().NitroDeactivated(car.Ref);
    }
}

void RefillNitro(Frame& frame, Car& car, const CarSettings& settings) {
    // Also guards the division below.
    if (settings.NitroRefillTime <= 0) return;
    SetNitroActive(frame, car, false);
    // A duration of 2 and a refill time of 4 give 0.5 per second, so an empty reserve is full
    // after 4 seconds.
    const Fixed rate = settings.NitroDuration / settings.NitroRefillTime;
    car.Fields.NitroTime = Min(settings.NitroDuration, car.Fields.NitroTime + rate * frame.DeltaTime());
}

// Whether there was any left to burn.
bool BurnNitro(Frame& frame, Car& car) {
    // Any remainder, however small, pays for a whole tick. The next tick finds zero and switches
    // the nitro off.
    const bool hasReserve = car.Fields.NitroTime > 0;
    if (hasReserve) car.Fields.NitroTime = Max(0, car.Fields.NitroTime - frame.DeltaTime());
    SetNitroActive(frame, car, hasReserve);
    return hasReserve;
}

void RechargeDash(Frame& frame, Car& car) {
    // Zero means that nothing has been charged since the last request, so the event comes once per
    // charge.
    if (car.Fields.DashTime == 0) frame.Events().DashStarted(car.Ref);
    car.Fields.DashTime += frame.DeltaTime();
}

// Turns the car, and gives the velocity that its engine asks for.
Vector3 Steer(Frame& frame, Car& car, const Input& input, const CarSpeeds& speeds) {
    if (input.Movement != Vector2()) {
        // The stick comes from a peer and may be so long that its square would wrap around; ClampedTo is safe from
        // that.
        const Vector3 direction = Vector3::FromXZ(input.Movement.ClampedTo(1));
        car.Transform.Rotation = Quaternion::LookRotation(direction);
        RechargeDash(frame, car);
        return direction * speeds.Move;
    }
    // The stick has priority over the chase. While a dash is visible the car keeps its heading
    // instead of turning after the ball.
    if (car.Fields.AutoMovement && !input.Dash && !car.IsVisuallyDashing(frame)) {
        RechargeDash(frame, car);
        if (const Ball* ball = frame.GetBall()) {
            FaceTowards(car, ball->Transform.Position);
            return Heading(car) * speeds.Move;
        }
    }
    // Rolling at idle speed does not charge the dash.
    return Heading(car) * speeds.Idle;
}

// A refused dash restarts the recharge too, so hammering the button never pays.
void RequestDash(Frame& frame, Car& car) {
    const bool isSuccess = car.Dash(frame, 1);
    if (isSuccess) car.Fields.LastDashFrame = frame.Number();
    frame.Events().DashFinished(car.Ref, isSuccess);
    car.Fields.DashTime = 0;
}

}  // namespace

void Car::Move(Frame& frame, const Input& input, const CarSpeeds& speeds) {
    const CarSettings& settings = Settings(frame);
    if (!input.Nitro) RefillNitro(frame, *this, settings);
    // A stunned car keeps its velocity and cannot steer, but a dash request still gets through.
    // The refill above goes on during a stun.
    if (IsMoveDisabled() && !input.Dash) return;

    Vector3 driven = Steer(frame, *this, input, speeds);
    // Must follow Steer, which may have just turned the car. Nitro replaces the engine's speed and
    // is not added to it.
    if (input.Nitro && BurnNitro(frame, *this)) driven = Heading(*this) * speeds.Nitro;

    // After a dash or a shove the car coasts, until it is no faster than its engine would drive it.
    Vector3& velocity = Body.Velocity;
    // At speed 20, with a Slowdown of 10 and a tick of 0.1 seconds, the car coasts at 19. An
    // engine speed of 15 takes over once coasting has dropped below that.
    const Vector3 coasting = velocity - velocity.Normalized() * settings.Slowdown * frame.DeltaTime();
    velocity = driven.SqrMagnitude() > coasting.SqrMagnitude() ? driven : coasting;

    // Comes after the velocity is set, because a successful dash overwrites it.
    if (input.Dash) RequestDash(frame, *this);
}

void Car::RollToAStop(const Frame& frame) {
    // The clamp takes off at most one tick's slowdown, and no more than the speed that is left, so
    // the car stops without reversing.
    Body.Velocity -= Body.Velocity.Flattened().ClampedTo(Settings(frame).Slowdown * frame.DeltaTime());
}

bool Car::Dash(const Frame& frame, Fixed power) {
    if (!CanDash(frame)) return false;
    if (const Ball* ball = frame.GetBall(); ball != nullptr && Fields.DashToBall) {
        // Aims where the ball will be: at velocity 10 and a multiplier of 0.5, that is 5 ahead of
        // it.
        const Fixed lead = frame.Settings().Game.DashPredictionMultiplier;
        FaceTowards(*this, ball->Transform.Position + ball->Body.Velocity * lead);
    }
    Body.Velocity = Heading(*this) * Settings(frame).DashImpulse * power;
    return true;
}

bool Car::CanDash(const Frame& frame) const {
    return Fields.DashTime >= Settings(frame).DashTime;
}

bool Car::IsVisuallyDashing(const Frame& frame) const {
    // Without the first test, the opening frames of a match would count as a dash made in frame 0.
    // A visual time of 0.5 seconds at 0.02 per tick covers 25 frames, the dash's own included.
    return Fields.LastDashFrame > 0 &&
           frame.Number() - Fields.LastDashFrame < Settings(frame).DashTimeVisual / frame.DeltaTime();
}

}  // namespace korvalen::sim
