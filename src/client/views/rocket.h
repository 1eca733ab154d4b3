#pragma once

#include "client/views/entity_view.h"
#include "sim/config/runtime_player.h"
#include "sim/frame/events.h"

namespace korvalen {

namespace sim {
struct Car;
}

class CarGauges;
class CarRoot;

// A car of the match: its dressed model and its effects, and for the local player's car the gauges and the camera's
// aim.
class Rocket final : public IEntity {
public:
    using IEntity::IEntity;

    void Initialize() override;
    void SetActive(bool isActive) override;
    bool IsOutdated() const override;
    void Restore() override;
    void Tick() override;

    bool IsLocal() const { return _isLocal; }
    sim::PlayerRef Player() const { return _player; }
    sim::EntityRefGhost Owner() const { return _owner; }
    CarRoot& Rig() const { return *_car; }

    // A point between the car and the ball.
    SceneObject& LookAtTarget() const { return *_lookAtTarget; }

private:
    const sim::Car& Car() const;
    void BuildModel();
    void SubscribeToEvents();
    void OnBounce(const sim::EventBounce& bounce);
    void SynchronizeNitro();
    void AimAtBall();
    void UpdateGauges(CarGauges& gauges);
    void DashDisplayUpdate(CarGauges& gauges, float dashTime, float full);

    // Null for any car but the local player's.
    CarGauges* Gauges() const;

    sim::PlayerRef _player;
    sim::RuntimePlayer _config;  // as the model was dressed
    sim::EntityRefGhost _owner;
    bool _isLocal = false;
    Handle<CarRoot> _car;
    Handle<SceneObject> _lookAtTargetRoot;
    Handle<SceneObject> _lookAtTarget;
    Vec3 _orbLastPosition{0};
};

}  // namespace korvalen
