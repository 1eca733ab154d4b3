#pragma once

// Early versions of the car, for trying things out in a scene of one's own. No match uses them.

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvalen {

class RigidBody;
}  // namespace korvalen

namespace korvalen::arcade {

// Beside a rigid body and a behaviour tree: is thrown back by other cars, at most five times a second.
class BouncingCar : public Component {
public:
    float bounceSpeed = 0;
    bool hasForce = false;

protected:
    static constexpr float kForceSeconds = 0.2F;

    void Awake() override;
    RigidBody& Body() const;
};

class I_Car_Root final : public Component {
public:
    void Flip();

    Handle<SceneObject> pivot;
    bool isFlipping = false;
};

// Hands its settings to its tree, and starts that after ten seconds.
class I_Car final : public BouncingCar {
public:
    void Dash();

    float speed = 0;
    float rotationSpeed = 0;
    Handle<SceneObject> ballTransform, kaleTransform, awayKaleTransform;
    Handle<I_Car_Root> carRoot;

private:
    void Awake() override;
};

class CarController_Ostrel final : public BouncingCar {
public:
    Handle<SceneObject> ball;

private:
    void Start() override;
};

// On a part of a car's model, three levels below its rigid body.
class CarController final : public Component {
public:
    void LookAtDirection();
};

}  // namespace korvalen::arcade
