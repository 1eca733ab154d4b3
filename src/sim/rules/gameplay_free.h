#pragma once

#include "sim/rules/gameplay_mode.h"

namespace korvalen::sim {

// One car alone until its player asks to finish. Either goal counts.
class GameplayFree final : public IGameplay {
public:
    bool IsActive(const Gameplay& gameplay) const override;
    void Initialize(const Frame& frame, Gameplay& gameplay) const override;
    void Finish(Gameplay& gameplay) const override;
    void OnGoal(Frame& frame, Gameplay& gameplay, const Ball& ball, int32_t goalID) const override;
};

}  // namespace korvalen::sim
