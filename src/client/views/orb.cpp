/*
 * Shows the ball as a model below the view's own object, scaled to the simulated size. Initialize
 * registers the view, spawns the model and decides whether the entrance plays; the shared view
 * code then moves the object, and the model goes along.
 */
#include "client/views/orb.h"

#include "client/match/game_context.h"
#include "engine/model/model.h"
#include "engine/particles/effect.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/per_scene.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "profile/catalogue/catalogue.h"
#include "sim/frame/frame.h"
#include "sim/settings/ball_settings.h"
#include "sim/settings/game_settings.h"

namespace korvalen {

void Orb::LoadModels(Scene& scene) {
    for (const KorvalenProduct& ball : scene.Services().Get<const Catalogue>().ballsList.products) {
        LoadOnce<Model>(scene, ball.prefab);
    }
}

void Orb::Initialize() {
    _context.GetRegister().Add(*this);
    const KorvalenMarketList& balls = GetScene().Services().Get<const Catalogue>().ballsList;
    _ball = SpawnModel(balls.GetPrefabWithID(_context.Config().BallID.value_or("")), Object());

    // The models are one unit across.
    _ball->SetLocalScale(2 * _context.CurrentFrame().Settings().Ball.PhysicsSettings.Extents.X.AsFloat());

    // Someone who rejoins finds the ball in play already.
    const sim::Gameplay* gameplay = _context.GetGameplay();
    // Relies on the order of the states: anything after the warm-up counts as in play. Without
    // gameplay the ball counts as not yet in play.
    const bool isInPlay = gameplay && gameplay->State() > sim::EGameplayState::Warmup;
    const int warmup = _context.Settings().Time.Warmup;
    if (warmup > 0 && !_context.IsReplay() && !isInPlay) PlayEntrance(static_cast<float>(warmup));
}

void Orb::PlayEntrance(float seconds) {
    // The full size is read as the tween's target before the next line shrinks the model to
    // nothing; the other way round, the target would be zero.
    tween::Scale(*_ball, _ball->LocalScale(), seconds);
    _ball->SetLocalScale(0);

    // The first emitter swirls while the ball grows; its child bursts at the kick-off.
    ParticleSystem& swirl = SpawnEffect("effects/ball_entrance.json", Object());
    swirl.Stop();
    // With a warm-up of 3 seconds the swirl's duration is 6, and its child waits 3. The emitter is
    // stopped while these change, and then started with the new values.
    swirl.settings.duration = 2 * seconds;
    swirl.Object().Child(0).Get<ParticleSystem>()->settings.delay = seconds;
    swirl.Play();
}

// Switches the model alone, so the view's object can go on following the entity while hidden.
void Orb::SetActive(bool isActive) {
    _ball->SetActive(isActive);
}

}  // namespace korvalen
