/*
 * Keeps a Bullet body in agreement with its scene object. Enabling builds the body from the
 * settings at the object's pose, and disabling destroys it, so a change of settings is a rebuild.
 * In each step a kinematic body is placed where its object is, while a dynamic one is moved by
 * Bullet and its object follows. Bullet's pose is that of the centre of mass; Place and Position
 * convert between it and the object's origin.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "base/data_node.h"
#include "engine/math/rotation.h"
#include "engine/physics/bullet_types.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace korvalen {

namespace {

// Two bodies that the world does not move are of no interest to each other, unless one is a moving trigger.
constexpr int kMovingGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kFixedGroup = btBroadphaseProxy::StaticFilter;

// The swept sphere lies well inside the body, so that it does not catch on a floor that the body slides along.
constexpr float kSweptShare = 0.3F;

// Bullet takes half sizes and radii. A capsule of size (1, 1, 3) gets radius 0.5 and 2 between the
// centres of its caps, which makes 3 in all; its z must therefore not be less than its x.
std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider) {
    const Vec3& size = collider.size;
    if (collider.shape == Collider::Shape::Box) return std::make_unique<btBoxShape>(ToBullet(size / 2.0F));
    if (collider.shape == Collider::Shape::Sphere) return std::make_unique<btSphereShape>(size.x / 2);
    return std::make_unique<btCapsuleShapeZ>(size.x / 2, size.z - size.x);
}

std::unique_ptr<btRigidBody> MakeRigid(const BodySettings& settings, btCollisionShape& shape) {
    // Bullet takes a mass of 0 to mean a body that forces cannot move.
    const float mass = settings.motion == Motion::Dynamic ? settings.mass : 0;
    btVector3 inertia(0, 0, 0);
    shape.calculateLocalInertia(mass, inertia);

    auto rigid = std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia);
    rigid->setFriction(settings.friction);
    rigid->setRestitution(settings.bounciness);
    // A body that fell asleep would not react to a velocity set on it later.
    rigid->setActivationState(DISABLE_DEACTIVATION);
    if (settings.keepsHeight) rigid->setLinearFactor({1, 0, 1});
    if (settings.keepsRotation) rigid->setAngularFactor(0);
    if (settings.isTrigger) {
        rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }

    const Vec3& size = settings.collider.size;
    // A size of (1, 2, 4) gives 0.3, so the sweep against tunnelling sets in once the body moves
    // more than 0.3 in a step.
    const float sweptRadius = kSweptShare * std::min({size.x, size.y, size.z});
    rigid->setCcdSweptSphereRadius(sweptRadius);
    rigid->setCcdMotionThreshold(sweptRadius);
    return rigid;
}

}  // namespace

void Read(const DataNode& node, BodySettings& settings) {
    node.GetOptional("mass", settings.mass);
    node.GetOptional("drag", settings.drag);
    node.GetOptional("angularDrag", settings.angularDrag);
    node.GetOptional("maxSpeed", settings.maxSpeed);
    node.GetOptional("friction", settings.friction);
    node.GetOptional("bounciness", settings.bounciness);
    // Checked after reading, so that values kept from before count too. AddImpulse divides by the
    // mass.
    node.Require(settings.mass > 0, "mass must be above 0");
    node.Require(settings.drag >= 0 && settings.angularDrag >= 0, "drag must not be negative");
}

RigidBody::RigidBody(BodySettings settings) : _settings(std::move(settings)) {}

// Defined here because BulletBody is incomplete in the header.
RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() {
    _world = GetScene().Services().Get<PhysicsWorld>();
    _body = std::make_unique<BulletBody>();
    _body->world = _world->_bullet;
    _body->shape = MakeShape(_settings.collider);
    _body->rigid = MakeRigid(_settings, *_body->shape);
    _body->rigid->setUserPointer(this);
    _acceleration = Vec3(0);
    _lastPosition = Object().Position();
    _lastRotation = Object().Rotation();
    // Has to precede addRigidBody, which works out the body's bounds from its pose.
    Place(_lastPosition, _lastRotation);

    const bool moves = IsDynamic() || (_settings.isTrigger && _settings.motion == Motion::Kinematic);
    _body->world->dynamics.addRigidBody(_body->rigid.get(), moves ? kMovingGroup : kFixedGroup,
                                        moves ? kMovingGroup | kFixedGroup : kMovingGroup);
    _world->_bodies.push_back(this);
}

void RigidBody::OnDisable() {
    if (_world) std::erase(_world->_bodies, this);
    _body.reset();
}

void RigidBody::Reconfigure(BodySettings settings) {
    // The object may be shown up to a step behind, and OnEnable takes the pose from it; without
    // this the body would jump back.
    if (IsSimulated()) ShowBetweenSteps(1);
    _settings = std::move(settings);
    if (!_body) return;
    OnDisable();
    OnEnable();
}

void RigidBody::SetKinematic(bool isKinematic) {
    BodySettings changed = _settings;
    changed.motion = isKinematic ? Motion::Kinematic : Motion::Dynamic;
    // Without a change the body is not rebuilt, and so keeps its velocity.
    if (changed.motion != _settings.motion) Reconfigure(std::move(changed));
}

// Undoes Place: with a centre of (0, 1, 0), no rotation and Bullet's body at (5, 3, 0), the origin
// is at (5, 2, 0).
Vec3 RigidBody::Position() const {
    if (!IsSimulated()) return Object().Position();
    return FromBullet(_body->rigid->getCenterOfMassPosition()) - Rotation() * _settings.collider.centre;
}

Quat RigidBody::Rotation() const {
    return IsSimulated() ? FromBullet(_body->rigid->getOrientation()) : Object().Rotation();
}

void RigidBody::SetPosition(const Vec3& position) {
    if (_body) Place(position, Rotation());
    // Otherwise the object would be drawn sliding from the old place to the new one.
    _lastPosition = position;
    Object().SetPosition(position);
}

void RigidBody::SetRotation(const Quat& rotation) {
    if (_body) Place(Position(), rotation);
    Object().SetRotation(rotation);
}

Vec3 RigidBody::Velocity() const {
    return IsSimulated() ? FromBullet(_body->rigid->getLinearVelocity()) : Vec3(0);
}

void RigidBody::SetVelocity(const Vec3& velocity) {
    // The linear factor removes the upward part if the body keeps its height: (3, 4, 0) becomes
    // (3, 0, 0).
    if (IsSimulated()) _body->rigid->setLinearVelocity(ToBullet(velocity) * _body->rigid->getLinearFactor());
}

void RigidBody::Place(const Vec3& position, const Quat& rotation) {
    const Vec3 centre = position + rotation * _settings.collider.centre;
    _body->rigid->setCenterOfMassTransform(btTransform(ToBullet(rotation), ToBullet(centre)));
}

void RigidBody::BeginStep(float seconds) {
    // Taken before the return below, so that what was added to a body that is not dynamic does not
    // pile up.
    const Vec3 acceleration = std::exchange(_acceleration, Vec3(0));
    if (_settings.motion == Motion::Kinematic) Place(Object().Position(), Object().Rotation());
    if (!IsDynamic()) return;

    _lastPosition = Position();
    // Dividing lets drag slow the body but never reverse it, however large it is: at drag 2 and
    // 0.02 seconds, a speed of 10 becomes 10 / 1.04, about 9.6. Bullet adds gravity afterwards, so
    // the speed can end slightly above the limit.
    const Vec3 velocity = (Velocity() + acceleration * seconds) / (1 + _settings.drag * seconds);
    SetVelocity(ClampLength(velocity, _settings.maxSpeed));
    _body->rigid->setAngularVelocity(_body->rigid->getAngularVelocity() / (1 + _settings.angularDrag * seconds));
    _lastRotation = Rotation();
}

void RigidBody::EndStep() {
    if (IsDynamic()) ShowBetweenSteps(1);
}

// Fraction 0 is the pose before the last step and 1 the true pose: from x = 1 to x = 3, 0.25 shows
// 1.5.
void RigidBody::ShowBetweenSteps(float fraction) {
    Object().SetPosition(glm::mix(_lastPosition, Position(), fraction));
    Object().SetRotation(Slerp(_lastRotation, Rotation(), fraction));
}

}  // namespace korvalen
