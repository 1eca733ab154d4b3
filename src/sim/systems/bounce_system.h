#pragma once

#include "sim/frame/signals.h"
#include "sim/frame/system_base.h"

namespace korvalen::sim {

// What the game adds to the physics of a contact: kicks, shoves, stuns, the ball's spin and the push off a wall.
class BounceSystem final : public SystemBase,
                           public ISignalOnDynamicCollisionEnter,
                           public ISignalOnStaticCollisionEnter,
                           public ISignalOnStaticCollisionStay,
                           public ISignalOnStaticCollisionExit {
public:
    void OnDynamicCollisionEnter(Frame& frame, BodyEntity& entity, BodyEntity& other,
                                 const DynamicCollisionInfo& info) override;
    void OnStaticCollisionEnter(Frame& frame, BodyEntity& entity, const StaticCollisionInfo& info) override;
    void OnStaticCollisionStay(Frame& frame, BodyEntity& entity, const StaticCollisionInfo& info) override;
    void OnStaticCollisionExit(Frame& frame, BodyEntity& entity, int32_t layer) override;
};

}  // namespace korvalen::sim
