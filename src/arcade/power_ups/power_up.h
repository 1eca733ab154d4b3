#pragma once

#include "engine/scene/component.h"

namespace korvalen::arcade {

class RocketCar;

// The sticky-ball pick-up: for a while, the ball sticks to the car that collected it as soon as the two touch.
class PowerUp final : public Component {
public:
    static PowerUp& Spawn(SceneObject& spot);

    // Only the first car to come gets it.
    void ApplyEffect(RocketCar& car);

private:
    Routine Stick(Handle<RocketCar> car);

    Handle<SceneObject> _model;
    bool _isCollected = false;
};

}  // namespace korvalen::arcade
