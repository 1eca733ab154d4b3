#pragma once

// Early versions of the ball and the pick-up, each beside a rigid body. No match uses them.

#include <string>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvalen::arcade {

class I_Ball final : public Component {
public:
    void ResetBall() { StartRoutine(Reset()); }

    std::string ballParticle;  // an effect asset
    Vec3 ballStartPosition{0};
    float bounceForce = 0;

private:
    void Awake() override;
    void BurstAndReset();
    Routine Reset();
};

// Names the car that collects it.
class PoweUP final : public Component {
    void Awake() override;
};

}  // namespace korvalen::arcade
