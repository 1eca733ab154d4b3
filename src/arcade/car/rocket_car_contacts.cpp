// How a RocketCar answers what it runs into.

#include "arcade/car/rocket_car.h"
#include "arcade/effects/effects.h"
#include "arcade/ground.h"
#include "arcade/hooks.h"
#include "arcade/match/game_manager.h"
#include "arcade/power_ups/power_up.h"
#include "arcade/settings/settings_manager.h"
#include "arcade/tags.h"
#include "services/menus/tell.h"

namespace korvalen::arcade {

namespace {

constexpr float kPush = 8;
constexpr float kRagePush = 12;
constexpr float kExperiencePerPush = 20;
constexpr float kWallImpulse = 5;
constexpr float kHardWallImpulse = 9;
constexpr float kRampImpulse = 30;

bool IsInGame() {
    return GameManager::Instance()->gameState == GameState::inGame;
}

}  // namespace

// Contacts count only in play; before the start and after the end the cars get no push from here.
// The three checks are independent, so one contact can bring both a push and a rebound.
void RocketCar::OnCollisionEnter(const Collision& collision) {
    if (!IsInGame()) return;
    if (auto* enemy = collision.other.Object().Get<RocketCar>()) Push(*enemy, collision);
    if (collision.other.HasTag(tag::kBounce)) Rebound(Flat(collision.normal) * kWallImpulse);
    if (collision.other.HasTag(tag::kMaxBounce)) Rebound(Flat(collision.normal) * kHardWallImpulse);
}

// Power-ups are taken in any game state, ramps answer only in play. A car that already has a
// power-up passes over others. The PowerUp is used unchecked, so whatever carries the kPowerUp tag
// must have that component.
void RocketCar::OnTriggerEnter(RigidBody& trigger) {
    if (trigger.HasTag(tag::kRamp) && IsInGame()) {
        SwitchCanMove();
        _body->AddImpulse(trigger.Forward() * kRampImpulse);
    }
    if (trigger.HasTag(tag::kPowerUp) && !isHavePowerUp) trigger.Object().Get<PowerUp>()->ApplyEffect(*this);
}

// Both cars hear of the contact, so each pushes the other.
void RocketCar::Push(RocketCar& enemy, const Collision& collision) {
    // An experience of 0 counts as 1 from the first contact on, for both cars.
    if (experience == 0) experience = 1;
    if (enemy.experience == 0) enemy.experience = 1;
    // Both cars run this for one contact, so only the faster plays the effect; at equal speeds
    // neither does. An experience of 10 doubles its scale, from 2 to 4.
    if (glm::length(_body->Velocity()) > glm::length(enemy._body->Velocity())) {
        PlayEffect("effects/arcade/car_hit.json", collision.point)
            .SetLocalScale(2 * (1 + static_cast<float>(experience) / 10));
    }

    float forceAmount = SettingsManager::Instance()->rageOn && inRageMode ? kRagePush : kPush;
    // The stronger car pushes harder and the weaker one more softly, both by the stronger one's
    // experience. With 40 against 20 and no rage, the first pushes with 8 + 40 / 20 = 10 and the
    // second with 8 - 40 / 20 = 6; equal cars use the plain force.
    if (enemy.experience < experience) forceAmount += static_cast<float>(experience) / kExperiencePerPush;
    if (enemy.experience > experience) forceAmount -= static_cast<float>(enemy.experience) / kExperiencePerPush;

    SwitchCanMove();
    enemy._body->AddImpulse(Flat(-collision.normal) * (forceAmount * _model.forceMultipier));
    GivePlayerFeedbacks();
}

void RocketCar::Rebound(const Vec3& impulse) {
    SwitchCanMove();
    _body->AddImpulse(impulse);
    GivePlayerFeedbacks();
}

// Stops the meter's animation but leaves inRageMode and rageTimer as they are, so a knock does not
// spend the charge.
void RocketCar::GivePlayerFeedbacks() {
    if (!IsPlayer()) return;
    GameManager::Instance()->Vibrate(Haptic::MediumImpact);
    Tell(GetScene(), &MatchMenus::RageAnimationStop);
}

}  // namespace korvalen::arcade
