/*
 * Steps a Bullet world at the scene's fixed rate and turns its contacts into begin and end events.
 * Each step lets the bodies prepare, simulates, lets them take over the result, and compares the
 * touches with those of the step before. Bodies enter themselves in `_bodies` and in the Bullet
 * world while enabled; their user pointer leads from a hit or contact back to them.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/physics/bullet_types.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace korvalen {

namespace {

// A body that rests on another hovers within this gap.
constexpr float kTouchingGap = 0.02F;

RigidBody* OwnerOf(const btCollisionObject* object) {
    return static_cast<RigidBody*>(object->getUserPointer());
}

}  // namespace

PhysicsWorld::PhysicsWorld(float gravity) : _bullet(std::make_shared<BulletWorld>()) {
    _bullet->dynamics.setGravity({0, -gravity, 0});
}

void PhysicsWorld::Awake() {
    GetScene().Services().Provide<PhysicsWorld>(*this);
    GetScene().onFixedStep.Subscribe(*this, [this] { Step(); });
}

// A step leaves a dynamic object at its true pose; this moves it back between the last two steps
// for drawing.
void PhysicsWorld::Update() {
    for (RigidBody* body : _bodies) {
        if (body->IsDynamic()) body->ShowBetweenSteps(Time().fixedStepFraction);
    }
}

std::vector<RigidBody*> PhysicsWorld::BodiesBetween(const Vec3& from, const Vec3& to, uint32_t layers) const {
    std::vector<RigidBody*> bodies;
    // A ray of no length has no direction to test along.
    if (from == to) return bodies;

    btCollisionWorld::AllHitsRayResultCallback hits(ToBullet(from), ToBullet(to));
    _bullet->dynamics.rayTest(ToBullet(from), ToBullet(to), hits);
    for (int hit = 0; hit < hits.m_collisionObjects.size(); ++hit) {
        RigidBody* body = OwnerOf(hits.m_collisionObjects[hit]);
        if (body->Settings().layers & layers) bodies.push_back(body);
    }
    return bodies;
}

void PhysicsWorld::Step() {
    const float seconds = Time().fixedDeltaTime;
    for (RigidBody* body : _bodies) body->BeginStep(seconds);
    // With 0 substeps Bullet advances by exactly this time at once, instead of dividing it into
    // steps of its own.
    _bullet->dynamics.stepSimulation(seconds, 0);
    for (RigidBody* body : _bodies) body->EndStep();

    // By now the loops over `_bodies` have ended and `_touches` is up to date, so a handler that
    // enables or disables a body does not disturb either.
    const std::vector<Touch> before = std::exchange(_touches, FindTouches());
    for (const Touch& touch : before) {
        if (!touch.IsAmong(_touches)) ReportEnd(touch);
    }
    for (const Touch& touch : _touches) {
        if (!touch.IsAmong(before)) ReportBegin(touch);
    }
}

std::vector<PhysicsWorld::Touch> PhysicsWorld::FindTouches() const {
    std::vector<Touch> touches;
    for (int pair = 0; pair < _bullet->dispatcher.getNumManifolds(); ++pair) {
        const btPersistentManifold& manifold = *_bullet->dispatcher.getManifoldByIndexInternal(pair);
        for (int index = 0; index < manifold.getNumContacts(); ++index) {
            const btManifoldPoint& contact = manifold.getContactPoint(index);
            // Bullet can hold contacts for a pair that has not quite met: a gap of 0.03 counts
            // only if the contact has pushed, while 0.01 counts either way.
            if (contact.getDistance() > kTouchingGap && contact.getAppliedImpulse() <= 0) continue;

            const Touch touch{OwnerOf(manifold.getBody0()), OwnerOf(manifold.getBody1()),
                              FromBullet(contact.getPositionWorldOnB()), FromBullet(contact.m_normalWorldOnB)};
            // One touch stands for the pair, with the point and normal of its first contact that
            // counts.
            if (!touch.IsAmong(touches)) touches.push_back(touch);
        }
    }
    return touches;
}

// A handler may destroy either body, so both are looked at again before each event.
void PhysicsWorld::ReportBegin(const Touch& touch) {
    const auto report = [&](const Handle<RigidBody>& body, const Handle<RigidBody>& other, const Vec3& normal) {
        // IsTrigger looks into both handles, so this check has to come before it.
        if (!body || !other) return;
        if (touch.IsTrigger()) {
            body->onTriggerEnter.Raise(*other);
        } else {
            body->onCollisionEnter.Raise({*other, touch.point, normal});
        }
    };
    report(touch.first, touch.second, touch.normal);
    report(touch.second, touch.first, -touch.normal);
}

void PhysicsWorld::ReportEnd(const Touch& touch) {
    const auto report = [&](const Handle<RigidBody>& body, const Handle<RigidBody>& other) {
        if (body && other && touch.IsTrigger()) body->onTriggerExit.Raise(*other);
    };
    report(touch.first, touch.second);
    report(touch.second, touch.first);
}

bool PhysicsWorld::Touch::IsTrigger() const {
    return first->Settings().isTrigger || second->Settings().isTrigger;
}

// The order of the pair is ignored; otherwise a lasting touch whose bodies Bullet swapped would
// end and begin again.
bool PhysicsWorld::Touch::IsAmong(const std::vector<Touch>& touches) const {
    return std::ranges::any_of(touches, [this](const Touch& other) {
        return (other.first == first && other.second == second) || (other.first == second && other.second == first);
    });
}

}  // namespace korvalen
