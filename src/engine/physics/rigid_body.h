#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace korvalen {

class DataNode;
class PhysicsWorld;
class RigidBody;
struct BulletBody;

enum class Motion {
    Static,     // stays where it was when it was enabled
    Kinematic,  // follows its object
    Dynamic,    // is moved by the world, and moves its object
};

struct BodySettings {
    std::string tag;
    Collider collider;
    Motion motion = Motion::Static;
    bool isTrigger = false;  // notices overlaps and stops nothing
    uint32_t layers = 0;     // for rays

    float mass = 1;
    float drag = 0;  // how fast speed dies away, per second
    float angularDrag = 0;
    float maxSpeed = 1000;

    // Those of two bodies that touch are multiplied.
    float friction = 1;
    float bounciness = 1;

    bool keepsHeight = false;
    bool keepsRotation = false;  // contacts do not turn it
};

// Reads the numbers that the node mentions.
void Read(const DataNode& node, BodySettings& settings);

struct Collision {
    RigidBody& other;
    Vec3 point;
    Vec3 normal;  // away from the other body
};

// A solid or a trigger in the scene's PhysicsWorld, for as long as it is enabled.
//
// A dynamic body's object is drawn between the last two steps, so its true pose is read and set here.
class RigidBody final : public Component {
public:
    explicit RigidBody(BodySettings settings);
    ~RigidBody() override;

    const BodySettings& Settings() const { return _settings; }
    bool HasTag(std::string_view tag) const { return _settings.tag == tag; }
    bool IsDynamic() const { return _settings.motion == Motion::Dynamic; }

    // Both bring the body to rest if they change anything.
    void Reconfigure(BodySettings settings);
    void SetKinematic(bool isKinematic);

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);

    // Only a dynamic body has a velocity or takes a push. An acceleration holds for the next step.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    void AddImpulse(const Vec3& impulse) { SetVelocity(Velocity() + impulse / _settings.mass); }
    void AddAcceleration(const Vec3& acceleration) { _acceleration += acceleration; }

    // Raised on both bodies, after the step.
    Event<const Collision&> onCollisionEnter;
    Event<RigidBody&> onTriggerEnter;
    Event<RigidBody&> onTriggerExit;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    bool IsSimulated() const { return _body && IsDynamic(); }
    void Place(const Vec3& position, const Quat& rotation);
    void BeginStep(float seconds);
    void EndStep();
    void ShowBetweenSteps(float fraction);

    BodySettings _settings;
    Handle<PhysicsWorld> _world;
    std::unique_ptr<BulletBody> _body;
    Vec3 _acceleration{0};
    Vec3 _lastPosition{0};
    Quat _lastRotation = kNoRotation;
};

}  // namespace korvalen
