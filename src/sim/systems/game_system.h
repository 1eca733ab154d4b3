#pragma once

#include "sim/frame/signals.h"
#include "sim/frame/system_base.h"

namespace korvalen::sim {

// Sets the match up and runs it: rematch, the seats' inputs, the state machine, and goals.
class GameSystem final : public SystemBase, public ISignalOnPlayerDataSet, public ISignalOnTriggerStaticBall {
public:
    void OnInit(Frame& frame) override;
    void Update(Frame& frame) override;
    void OnPlayerDataSet(Frame& frame, PlayerRef player) override;
    void OnTriggerStaticBall(Frame& frame, Ball& ball, const StaticCollisionInfo& info) override;
};

}  // namespace korvalen::sim
