#pragma once

#include "lockstep/math/vector3.h"

namespace korvalen::sim {

// The inside of an arena, from which both its colliders and its drawn stadium are built.
//
// The pitch lies at height 0 around the origin and is closed by walls, rounded corners and a ceiling. A goal is a
// box-shaped recess in the middle of each end wall, so the goal lines are at z = -HalfLength and z = HalfLength.
struct ArenaShape {
    lockstep::Fixed HalfWidth;   // along x
    lockstep::Fixed HalfLength;  // along z
    lockstep::Fixed CornerRadius;
    lockstep::Fixed WallHeight;
    lockstep::Fixed GoalHalfWidth;
    lockstep::Fixed GoalHeight;
    lockstep::Fixed GoalDepth;
    lockstep::Fixed ScoringDepth;  // how far behind the line a ball must reach to score

    // Whether a point is above the pitch or in a goal.
    bool Contains(const lockstep::Vector3& point) const;
};

void Read(const DataNode& node, ArenaShape& shape);

}  // namespace korvalen::sim
