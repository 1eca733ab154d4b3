#pragma once

#include "sim/rules/gameplay_mode.h"

namespace korvalen::sim {

// Two teams against a clock that runs only while the ball is in play.
class GameplayTeams final : public IGameplay {
public:
    bool IsActive(const Gameplay& gameplay) const override;
    void Initialize(const Frame& frame, Gameplay& gameplay) const override;
    void Finish(Gameplay& gameplay) const override;
    void Update(const Frame& frame, Gameplay& gameplay) const override;
    void OnGoal(Frame& frame, Gameplay& gameplay, const Ball& ball, int32_t goalID) const override;
};

}  // namespace korvalen::sim
