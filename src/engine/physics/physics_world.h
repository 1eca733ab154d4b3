#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvalen {

class RigidBody;
struct BulletWorld;

// Steps the scene's rigid bodies after each round of FixedUpdate, and then reports their contacts. It provides itself
// as a service, so it must wake before any body. It uses floating point: nothing in lock-step may depend on it.
class PhysicsWorld final : public Component {
public:
    // `gravity` is the acceleration downward.
    explicit PhysicsWorld(float gravity);

    // Every body on one of the layers that the line meets, triggers included, in no order.
    std::vector<RigidBody*> BodiesBetween(const Vec3& from, const Vec3& to, uint32_t layers) const;

private:
    friend class RigidBody;

    struct Touch {
        Handle<RigidBody> first, second;
        Vec3 point;
        Vec3 normal;  // toward the first

        bool IsTrigger() const;
        bool IsAmong(const std::vector<Touch>& touches) const;
    };

    void Awake() override;
    void Update() override;

    void Step();
    std::vector<Touch> FindTouches() const;
    static void ReportBegin(const Touch& touch);
    static void ReportEnd(const Touch& touch);

    std::shared_ptr<BulletWorld> _bullet;
    std::vector<RigidBody*> _bodies;
    std::vector<Touch> _touches;
};

}  // namespace korvalen
