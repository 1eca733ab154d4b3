/*
 * Steps the physics once per tick over a fresh list of the live bodies, and turns its contacts
 * into signals. Update hands the router's bodies to the scene and the router itself to the step as
 * listener, so a contact's indices lead back to the entities. The bodies are a span over the
 * router's own array, so the router must outlive the step.
 */
#include "sim/systems/physics_system.h"

#include "lockstep/physics/physics_step.h"
#include "sim/frame/frame.h"
#include "sim/systems/collision_info.h"

namespace korvalen::sim {
namespace {

// The frame's bodies as the physics sees them. The ball comes first, and so is the first of any pair that it is in.
class ContactRouter final : public lockstep::ContactListener {
public:
    explicit ContactRouter(Frame& frame) : _frame(frame) {
        frame.ForEachBody([this](BodyEntity& entity) {
            if (!entity.IsLive(/*excludeCulled=*/true)) return;
            // Both arrays take the same index, and a skipped body leaves no gap: with a ball and
            // two cars of which the first is culled, the ball is 0 and the second car 1.
            _entities[_count] = &entity;
            _bodies[_count++] = {&entity.Transform, &entity.Body};
        });
    }

    std::span<const lockstep::SceneBody> Bodies() const { return {_bodies.data(), _count}; }

    void OnDynamicContact(size_t first, size_t second, lockstep::Contact& contact) override {
        const DynamicCollisionInfo info{CollisionInfo(contact), *_entities[first], *_entities[second]};
        if (contact.IsTrigger) {
            Route(info, &ISignalOnTriggerDynamic::OnTriggerDynamic,
                  &ISignalOnTriggerDynamicBallCar::OnTriggerDynamicBallCar,
                  &ISignalOnTriggerDynamicCarCar::OnTriggerDynamicCarCar);
        } else {
            Route(info, &ISignalOnCollisionDynamic::OnCollisionDynamic,
                  &ISignalOnCollisionDynamicBallCar::OnCollisionDynamicBallCar,
                  &ISignalOnCollisionDynamicCarCar::OnCollisionDynamicCarCar);
        }
    }

    void OnStaticContact(size_t body, const lockstep::StaticColliderData& collider,
                         lockstep::Contact& contact) override {
        const StaticCollisionInfo info{CollisionInfo(contact), *_entities[body], collider};
        if (contact.IsTrigger) {
            Route(info, &ISignalOnTriggerStatic::OnTriggerStatic, &ISignalOnTriggerStaticBall::OnTriggerStaticBall,
                  &ISignalOnTriggerStaticCar::OnTriggerStaticCar);
        } else {
            Route(info, &ISignalOnCollisionStatic::OnCollisionStatic,
                  &ISignalOnCollisionStaticBall::OnCollisionStaticBall,
                  &ISignalOnCollisionStaticCar::OnCollisionStaticCar);
        }
    }

private:
    // The constructor fills the arrays without a bounds check, so this has to cover every kind of
    // body that the frame visits.
    static constexpr size_t kMaxBodies = Ball::kMaxCount + Car::kMaxCount;
    static_assert(kMaxBodies <= lockstep::kMaxSceneBodies);

    void Route(const DynamicCollisionInfo& info, auto ofAnyPair, auto ofBallAndCar, auto ofTwoCars) {
        _frame.Raise(ofAnyPair, info);
        // The cast is unchecked. It holds because the ball leads any pair that it is in, which
        // leaves a car as the second.
        Car& second = static_cast<Car&>(info.EntityB);
        if (Ball* ball = CastTo<Ball>(&info.EntityA)) _frame.Raise(ofBallAndCar, *ball, second, info);
        if (Car* car = CastTo<Car>(&info.EntityA)) _frame.Raise(ofTwoCars, *car, second, info);
    }

    void Route(const StaticCollisionInfo& info, auto ofAnyBody, auto ofBall, auto ofCar) {
        // The general signal goes out before the one for the ball or the car, as it does for
        // pairs.
        _frame.Raise(ofAnyBody, info);
        if (Ball* ball = CastTo<Ball>(&info.Entity)) _frame.Raise(ofBall, *ball, info);
        if (Car* car = CastTo<Car>(&info.Entity)) _frame.Raise(ofCar, *car, info);
    }

    Frame& _frame;
    std::array<BodyEntity*, kMaxBodies> _entities{};
    // Left uninitialised: only the first _count elements are set, and Bodies() shows no more than
    // those.
    std::array<lockstep::SceneBody, kMaxBodies> _bodies;
    size_t _count = 0;
};

}  // namespace

void PhysicsSystem::Update(Frame& frame) {
    ContactRouter router(frame);
    const lockstep::PhysicsScene scene{frame.Assets(), frame.Map(), frame.Global().PhysicsSettings, router.Bodies()};
    lockstep::StepPhysics(scene, frame.DeltaTime(), router);
}

}  // namespace korvalen::sim
