#pragma once

#include "sim/frame/system_base.h"

namespace korvalen::sim {

// Steps the physics, and raises a signal for each contact before it is resolved.
class PhysicsSystem final : public SystemBase {
public:
    void Update(Frame& frame) override;
};

}  // namespace korvalen::sim
