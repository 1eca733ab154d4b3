/*
 * Lets trial cars bounce off each other, dash with a somersault and pass their settings to a
 * behaviour tree. Bounce and dash share hasForce: while it is set, a touch by another car gives no
 * new push. Timers of kForceSeconds clear it again. I_Car extends the Awake of its base, so it has
 * to call that itself to keep the bounce.
 */
#include "arcade/prototypes/prototype_cars.h"

#include "arcade/ground.h"
#include "arcade/tags.h"
#include "client/car/somersault.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace korvalen::arcade {

RigidBody& BouncingCar::Body() const {
    return *Object().Get<RigidBody>();
}

void BouncingCar::Awake() {
    Body().onCollisionEnter.Subscribe(*this, [this](const Collision& collision) {
        // The tag is tested first, so touching a wall or the ball does not set hasForce.
        if (!collision.other.HasTag(tag::kCar) || std::exchange(hasForce, true)) return;
        Body().AddImpulse(Flat(collision.normal) * bounceSpeed);
        Invoke("EndBounce", kForceSeconds, [this] { hasForce = false; });
    });
}

void I_Car_Root::Flip() {
    if (std::exchange(isFlipping, true)) return;
    Somersault(*pivot).OnComplete(Guard([this] { isFlipping = false; }));
}

void I_Car::Awake() {
    constexpr float kStartDelay = 10;
    BouncingCar::Awake();
    auto& tree = *Object().Get<behaviour::BehaviourTree>();
    tree.SetVariable("speed", speed);
    tree.SetVariable("rotationSpeed", rotationSpeed);
    tree.SetVariable("ball_transform", ballTransform);
    tree.SetVariable("kale_transform", kaleTransform);
    tree.SetVariable("away_kale_transform", awayKaleTransform);
    // The tree starts after its variables have been set above.
    Invoke("EnableTree", kStartDelay, [&tree] { tree.SetEnabled(true); });
}

void I_Car::Dash() {
    constexpr float kDashImpulse = 100;
    carRoot->Flip();
    hasForce = true;
    // The capture copies the velocity before it is zeroed below, so the car leaves the dash with
    // the motion it had on entering.
    Invoke("EndDash", kForceSeconds, [this, velocity = Body().Velocity()] {
        hasForce = false;
        Body().SetVelocity(velocity);
    });
    Body().SetVelocity(Vec3(0));
    Body().AddImpulse(Body().Forward() * kDashImpulse);
}

void CarController_Ostrel::Start() {
    Object().Get<behaviour::BehaviourTree>()->SetVariable("ball", ball);
}

void CarController::LookAtDirection() {
    RigidBody& body = *Object().GetInParents<RigidBody>();
    TurnToward(body, Flat(body.Velocity()), 1);
}

}  // namespace korvalen::arcade
