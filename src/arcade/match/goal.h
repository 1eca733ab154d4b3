#pragma once

#include "engine/scene/component.h"

namespace korvalen::arcade {

// Beside the trigger in a goal's mouth: reports the ball going in, for as long as a match runs.
class Goal final : public Component {
public:
    explicit Goal(bool isAway) : _isAway(isAway) {}

private:
    void Awake() override;

    bool _isAway;
};

}  // namespace korvalen::arcade
