/*
 * Runs a trial ball, which bursts in a goal or on leaving the field and then returns to its start,
 * and a trial pick-up that vanishes when a car enters it. The ball's collision and trigger
 * handlers both end in BurstAndReset, which leaves an effect behind and starts the Reset routine.
 */
#include "arcade/prototypes/prototype_props.h"

#include "arcade/car/rocket_car.h"
#include "arcade/ground.h"
#include "arcade/tags.h"
#include "base/log.h"
#include "engine/particles/effect.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace korvalen::arcade {

void I_Ball::Awake() {
    RigidBody& body = *Object().Get<RigidBody>();
    body.onCollisionEnter.Subscribe(*this, [this, &body](const Collision& collision) {
        if (collision.other.HasTag(tag::kGoal)) BurstAndReset();
        if (collision.other.HasTag(tag::kCar) || collision.other.HasTag(tag::kBounce)) {
            body.AddImpulse((Flat(collision.normal) + Normalized(collision.point)) * bounceForce);
        }
    });
    body.onTriggerExit.Subscribe(*this, [this](RigidBody& trigger) {
        if (trigger.HasTag("out")) BurstAndReset();
    });
}

void I_Ball::BurstAndReset() {
    // The effect hangs below the scene root, so it stays at the place of the burst when the ball
    // moves away.
    SpawnEffect(ballParticle, GetScene().Root()).Object().SetPosition(Object().Position());
    ResetBall();
}

// For two seconds the ball is hidden where it burst, then it shows at its start but stays
// kinematic for two more, so play resumes after four.
Routine I_Ball::Reset() {
    constexpr float kPause = 2;
    RigidBody& body = *Object().Get<RigidBody>();
    MeshRenderer& look = *Object().GetInChildren<MeshRenderer>();
    body.SetKinematic(true);
    look.SetEnabled(false);

    co_await Wait(kPause);
    Object().SetLocalPosition(ballStartPosition);
    look.SetEnabled(true);

    co_await Wait(kPause);
    body.SetKinematic(false);
}

void PoweUP::Awake() {
    Object().Get<RigidBody>()->onTriggerEnter.Subscribe(*this, [this](RigidBody& other) {
        const auto* car = other.Object().Get<RocketCar>();
        // Bodies without a RocketCar pass through and leave the pick-up in place.
        if (!car) return;
        log::Debug("{} got me beybs", car->name);
        Object().Destroy();
    });
}

}  // namespace korvalen::arcade
