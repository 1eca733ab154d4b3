#pragma once

#include "engine/scene/singleton.h"

namespace korvalen::arcade {

// The score of the running match.
class RocketManager final : public Singleton<RocketManager>, public IManager {
public:
    void Init() override {}

    // `isAway` says whose goal the ball went into.
    void AddGoal(bool isAway);
    void ResetScore();

    int homeGoals = 0;
    int awayGoals = 0;
};

}  // namespace korvalen::arcade
