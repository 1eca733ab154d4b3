// The steering, the rage meter and the dash of RocketCar.

#include <algorithm>

#include "arcade/ball/ball.h"
#include "arcade/car/rocket_car.h"
#include "arcade/effects/effects.h"
#include "arcade/ground.h"
#include "arcade/hooks.h"
#include "arcade/match/game_manager.h"
#include "arcade/settings/settings_manager.h"
#include "client/car/car_root.h"
#include "engine/camera/camera.h"
#include "engine/math/scalar.h"
#include "engine/particles/particle_system.h"
#include "profile/data/data_manager.h"
#include "services/menus/tell.h"

namespace korvalen::arcade {

namespace {

// These multiply the car's speed.
constexpr float kSteeringVelocity = 1.2F;
constexpr float kCruiseAcceleration = 3;
constexpr float kReturnAcceleration = 0.32F * 20 / 1.15F;

constexpr float kRageSeconds = 0.5F;
constexpr float kDashImpulse = 250;
constexpr float kDashSeconds = 0.2F;

constexpr float kHomeDistance = 4;
constexpr float kTurnHomeRate = 5;
constexpr float kTurnToBallRate = 3;

const SettingsManager& Settings() {
    return *SettingsManager::Instance();
}

}  // namespace

// The meter drains in real time while no finger is down. The frame of the release is left out, so
// the charge that the player let go with is not reduced before a physics step can answer it.
void RocketCar::SpinnerUpdate(const PrimaryPointer& pointer) {
    _touch.Update(pointer, GetScene().Services().Get<Screen>().pixels, Settings().dashUsage, Time().deltaTime);
    if (pointer.held || pointer.wasReleased || !Settings().dashOn) return;
    rageTimer = std::max(0.0F, rageTimer - Time().deltaTime);
    ShowRage();
}

// With rageOn every car charges by itself here, and bursts in the step that fills its meter. The
// rest is the player's: steering comes before a dash request, and a request before cruising
// straight ahead.
void RocketCar::SpinnerFixedUpdate() {
    if (Settings().rageOn && !inRageMode && ChargeRage()) BurstIntoRage();
    if (!IsPlayer()) return;

    if (_touch.IsSteering()) {
        if (canMove) Steer();
        return;
    }
    if (_touch.WantsDash()) {
        if (!MayDash()) return;
        AnswerRelease();
    }
    if (canMove) _body->AddAcceleration(_body->Forward() * (speed * kCruiseAcceleration));
}

// True once the meter is full.
bool RocketCar::ChargeRage() {
    // The flag is worked out anew from the timer on each call, so a meter that has drained to 0.5
    // s or less loses its rage here. The test precedes the addition: the call that takes the timer
    // past 0.5 still returns false, and the next one returns true. Once full, the timer stops
    // growing.
    inRageMode = rageTimer > kRageSeconds;
    if (!inRageMode) rageTimer += Time().deltaTime;
    ShowRage();
    if (inRageMode && IsPlayer()) Tell(GetScene(), &MatchMenus::RageAnimationPlay);
    return inRageMode;
}

void RocketCar::ShowRage() const {
    if (IsPlayer() && Settings().dashOn) Tell(GetScene(), &MatchMenus::SetRageFill, Fraction(rageTimer, kRageSeconds));
}

void RocketCar::BurstIntoRage() {
    PlayRageEffect("effects/arcade/rage_nuke.json", Object(), _playerColor);
    // The trail is spawned by the first burst and replayed by later ones, as long as its handle is
    // set.
    if (_rageTrail) return _rageTrail->Play();
    _rageTrail = PlayRageEffect("effects/arcade/rage_trail.json", Object(), _playerColor);
}

// The drag is at most 1 long, so it scales the speed from nothing up to kSteeringVelocity. The
// camera's rotation turns it from the screen into the world, and MoveSpinner drops the vertical
// part that a tilted camera adds.
void RocketCar::Steer() {
    ChargeRage();
    const Vec2 drag = _touch.Direction() * (speed * kSteeringVelocity);
    MoveSpinner(Camera::Current(GetScene())->Object().Rotation() * Vec3(drag.x, 0, drag.y));
}

// Replaces the velocity outright but keeps its vertical part, so that steering does not cancel a
// fall or a jump.
void RocketCar::MoveSpinner(const Vec3& velocity) {
    _body->SetVelocity(Flat(velocity) + kUp * _body->Velocity().y);
    LookAtDirection();
}

void RocketCar::MoveAI(const Vec3& acceleration) {
    _body->AddAcceleration(Flat(acceleration) + kUp * _body->Velocity().y);
    LookAtDirection();
}

// A share of 1 faces the heading at once. A car that stands still has no heading, and TurnToward
// then leaves its rotation alone.
void RocketCar::LookAtDirection() {
    carRoot->TurnWheels();
    TurnToward(*_body, Flat(_body->Velocity()), 1);
}

void RocketCar::AI3(const Vec3& target) {
    const Vec3 position = _body->Position();
    // The clamp gives full speed from a distance of 1 onwards and less within it, so a car slows
    // as it arrives.
    const Vec3 way = Flat(ClampLength(aiType == AIType::defansive ? target + position : target - position, 1)) * speed;
    const float distance = glm::length(Flat(target - position));
    // MoveSpinner sets the velocity, for a sudden charge, where MoveAI builds it up. With a speed
    // of 10, an aggresive car 20 away from its target is set to 30 at once, and one 21 away
    // accelerates by 12.5. A center car charges only from 8 up to, but not including, 11.
    switch (aiType) {
        case AIType::aggresive: return distance <= 20 ? MoveSpinner(way * 3.0F) : MoveAI(way * 1.25F);
        case AIType::aggresive2: return distance <= 20 ? MoveSpinner(way * 1.5F) : MoveAI(way * 1.25F);
        case AIType::offansive: return MoveAI(way * (distance > 10 ? 1.25F : 0.75F));
        case AIType::defansive: return MoveAI(way * 1.25F);
        case AIType::center: return distance >= 8 && distance < 11 ? MoveSpinner(way * 2.5F) : MoveAI(way * 0.5F);
        case AIType::clumpsy: return;
    }
}

void RocketCar::AnswerRelease() {
    if (inRageMode) {
        StartRoutine(DashOnRelease());
    } else {
        carRoot->FlipEnded();
    }
}

// Until the tutorial is complete, a dash needs a Tutorial in the scene that has switched dashing
// on.
bool RocketCar::MayDash() const {
    const Tutorial* tutorial = GetScene().Services().Find<Tutorial>();
    return DataManager::Instance()->GetTutorialComplete() || (tutorial && tutorial->IsTutorialDashOn());
}

void RocketCar::Dash() {
    if (MayDash()) StartRoutine(DashOnRelease());
}

// The timer must be cleared along with the flag, since ChargeRage would otherwise raise the flag
// again from it. Answering the request keeps one release from asking for a second dash.
void RocketCar::SpendCharge() {
    if (!DataManager::Instance()->GetTutorialComplete()) Tell(GetScene(), &Tutorial::CountDash);
    Tell(GetScene(), &MatchMenus::RageAnimationStop);
    inRageMode = false;
    rageTimer = 0;
    ShowRage();
    _touch.AnswerDash();
}

Routine RocketCar::DashOnRelease() {
    if (!Settings().dashOn) co_return;
    if (IsPlayer()) SpendCharge();
    // A held ball is shot ahead along the car's heading, with the model's own force, before the
    // car itself moves.
    if (haveBall) {
        Ball& ball = *GameManager::Instance()->ball;
        ball.StickEffectStop();
        ball.Body().AddImpulse(_body->Forward() * _model.dashForce);
    }

    carRoot->Flip();
    // The velocity is zeroed so that the dash has the same strength whatever the car was doing,
    // and is put back after the lock. Whatever speed the car gained in between is overwritten.
    const Vec3 velocity = _body->Velocity();
    _body->SetVelocity(Vec3(0));
    _body->AddImpulse(_body->Forward() * kDashImpulse);
    co_await Lock(kDashSeconds);
    _body->SetVelocity(velocity);
}

void RocketCar::MoveToStartPosition() {
    // The exchange clears the flag as it reads it, so the flip plays once although this runs every
    // step.
    if (std::exchange(doGloryAnimation, false)) carRoot->CarGestures(Gestures::backFlip);
    if (!IsPlayer()) return;

    const Vec3 wayHome = Flat(startPosition - _body->Position());
    if (glm::length(wayHome) > kHomeDistance) {
        // The share is taken of the turn that is left: at a step of 0.02 s it is 0.1, so the car
        // eases round. It accelerates along its own heading meanwhile, and so drives home in a
        // curve.
        TurnToward(*_body, wayHome, Time().deltaTime * kTurnHomeRate);
        _body->AddAcceleration(_body->Forward() * (speed * kReturnAcceleration));
    } else {
        const Vec3 toBall = GameManager::Instance()->ball->Body().Position() - _body->Position();
        TurnToward(*_body, Flat(toBall), Time().deltaTime * kTurnToBallRate);
    }
    carRoot->TurnWheels();
}

}  // namespace korvalen::arcade
