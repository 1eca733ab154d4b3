/*
 * Puts a turning magnet on the field and gives its effect to the car that takes it. ApplyEffect
 * withdraws the magnet from play and starts Stick, which watches the car frame by frame and
 * finally destroys the object.
 */
#include "arcade/power_ups/power_up.h"

#include "arcade/ball/ball.h"
#include "arcade/car/rocket_car.h"
#include "arcade/match/game_manager.h"
#include "arcade/power_ups/power_up_manager.h"
#include "arcade/tags.h"
#include "engine/model/model.h"
#include "engine/particles/effect.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace korvalen::arcade {

namespace {

constexpr float kReach = 3;
constexpr float kSecondsPerTurn = 3;
constexpr float kLingerSeconds = 2;

}  // namespace

PowerUp& PowerUp::Spawn(SceneObject& spot) {
    SceneObject& object = spot.AddChild("powerUp");
    object.Add<RigidBody>(
        BodySettings{.tag = tag::kPowerUp, .collider = Collider::Sphere(kReach, kUp * kReach), .isTrigger = true});
    auto& powerUp = object.Add<PowerUp>();
    powerUp._model = SpawnModel("models/arcade/magnet.json", object);
    tween::RotateLocalBy(*powerUp._model, {0, 360, 0}, kSecondsPerTurn).SetEase(Ease::Linear).SetLoops(Tween::kEndless);
    return powerUp;
}

void PowerUp::ApplyEffect(RocketCar& car) {
    // The exchange returns the old value, so a second call leaves here and the effect starts once.
    if (std::exchange(_isCollected, true)) return;
    std::erase(PowerUpManager::Instance()->currentPowerupList, Handle(*this));
    Object().Get<RigidBody>()->SetEnabled(false);
    _model->SetActive(false);
    // The object now travels with the car, and so does the aura that Stick adds beneath it.
    Object().SetParent(car.Object());
    StartRoutine(Stick(car));
}

Routine PowerUp::Stick(Handle<RocketCar> car) {
    car->isHavePowerUp = true;
    ParticleSystem& aura = SpawnEffect("effects/arcade/sticky_aura.json", Object());

    // A dash or a goal ends it early, and the car may then collect another.
    const double end = Time().time + PowerUpManager::Instance()->stickyBallDuration;
    // The turn is taken once, when the lambda is made. If this is turn 1 and the car takes another
    // magnet, its count becomes 2, and this routine ends without clearing the flag the newer one
    // needs.
    const auto lasts = [&car, turn = ++car->powerUpsTaken] { return car->isHavePowerUp && car->powerUpsTaken == turn; };
    while (lasts() && Time().time < end) co_await NextFrame();
    if (lasts()) {
        if (car->haveBall) GameManager::Instance()->ball->StickEffectStop();
        car->isHavePowerUp = false;
    }
    aura.Stop();

    // The stopped aura gets two seconds to fade before its parent goes.
    co_await Wait(kLingerSeconds);
    Object().Destroy();
}

}  // namespace korvalen::arcade
