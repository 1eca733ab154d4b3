/*
 * Spawns particle effects for the match and holds two small components that move or remove things
 * in the scene. Loose effects hang under GameManager's chunks, which ClearField empties, while
 * rage effects hang under the car that they are played for.
 */
#include "arcade/effects/effects.h"

#include "arcade/car/rocket_car.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "engine/particles/effect.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace korvalen::arcade {

// The object destroys itself when the effect is done, so callers should use the reference at once,
// as RocketCar::Push does to scale it, and not keep it.
SceneObject& PlayEffect(std::string_view asset, const Vec3& position) {
    ParticleSystem& effect = SpawnEffect(asset, *GameManager::Instance()->chunks);
    effect.destroysObjectWhenDone = true;
    effect.Object().SetPosition(position);
    return effect.Object();
}

ParticleSystem& PlayRageEffect(std::string_view asset, SceneObject& parent, const Color& color) {
    ParticleSystem& mainParticle = SpawnEffect(asset, parent);
    for (ParticleSystem* particles : mainParticle.Object().GetAllInChildren<ParticleSystem>()) {
        particles->SetStartColor(color);
    }
    return mainParticle;
}

void DestroyOverLifeTime::Start() {
    constexpr float kRise = 2;
    // The delay is the length of the rise, not a wait before it. The rise is relative, so the
    // object ends 2 above where it began.
    tween::MoveLocalY(Object(), kRise, _delay).SetRelative().SetEase(Ease::OutExpo).OnComplete(Guard([this] {
        Object().Destroy();
    }));
}

// Follows in the late update, after the frame's ordinary updates. If a match runs without a
// current player, the ring stays where it was.
void DashDisplay::LateUpdate() {
    constexpr float kHeight = 0.1F;
    constexpr float kOutOfSight = 5000;

    Vec3 position = Object().Position();
    if (!GameManager::Instance()->IsMatchRunning()) {
        position.z = kOutOfSight;
    } else if (const Handle<RocketCar>& car = PlayersManager::Instance()->currentPlayer) {
        position = car->Object().Position();
        position.y = kHeight;
    }
    Object().SetPosition(position);
}

}  // namespace korvalen::arcade
