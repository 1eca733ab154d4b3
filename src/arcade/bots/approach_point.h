#pragma once

#include "engine/scene/component.h"

namespace korvalen::arcade {

class RocketCar;

// Keeps its object where a bot should drive next so as to hit the ball toward the other side's goal: round the ball
// until the car is behind it, and then through it.
class ApproachPoint final : public Component {
public:
    explicit ApproachPoint(const RocketCar& car) : _car(car) {}

private:
    void Update() override;

    const RocketCar& _car;
};

}  // namespace korvalen::arcade
