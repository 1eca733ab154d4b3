#pragma once

#include "sim/frame/signals.h"
#include "sim/frame/system_base.h"

namespace korvalen::sim {

// The physics reports a contact in every tick that it lasts. This tells when one begins, goes on and ends.
class ComplexCollisionsSystem final : public SystemBase,
                                      public ISignalOnCollisionDynamic,
                                      public ISignalOnCollisionStatic {
public:
    void OnCollisionDynamic(Frame& frame, const DynamicCollisionInfo& info) override;
    void OnCollisionStatic(Frame& frame, const StaticCollisionInfo& info) override;
    void Update(Frame& frame) override;
};

}  // namespace korvalen::sim
