#pragma once

#include "client/arena/stadium/stadium.h"

namespace korvalen::arcade {

// Gives one side of a stadium, which lies at +z of its object, its floor, walls, roof and goal.
// The ball scores when its front is `scoringDepth` past the goal line. Gives the goal's trigger.
SceneObject& AddArenaColliders(SceneObject& side, const StadiumShape& shape, float scoringDepth, bool isAway);

}  // namespace korvalen::arcade
