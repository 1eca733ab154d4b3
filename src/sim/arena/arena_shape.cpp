/*
 * Tells whether a point lies inside the arena or one of its goals, and reads the arena's
 * measurements within limits that keep them consistent.
 */
#include "sim/arena/arena_shape.h"

#include "base/data_node.h"

namespace korvalen::sim {

using lockstep::Fixed;

bool ArenaShape::Contains(const lockstep::Vector3& point) const {
    const Fixed x = Abs(point.X);
    const Fixed z = Abs(point.Z);
    if (point.Y < 0) return false;
    // Past the goal line, only the goal's own box counts as inside.
    if (z > HalfLength) return z <= HalfLength + GoalDepth && x <= GoalHalfWidth && point.Y <= GoalHeight;

    // Only the part beyond the corner's axis counts. With half sizes 20 and 30 and radius 5, the
    // point x 18, z 29 gives (3, 4), whose length 5 is just inside.
    const lockstep::Vector2 intoCorner{Max(x - HalfWidth + CornerRadius, 0), Max(z - HalfLength + CornerRadius, 0)};
    return point.Y <= WallHeight && intoCorner.Magnitude() <= CornerRadius;
}

void Read(const DataNode& node, ArenaShape& shape) {
    constexpr Fixed kLargest = 1000;
    shape.HalfWidth = ReadBetween(node["HalfWidth"], 2, kLargest);
    shape.HalfLength = ReadBetween(node["HalfLength"], 2, kLargest);
    // Later limits use values already read, so the order matters.
    shape.CornerRadius = ReadBetween(node["CornerRadius"], 1, Min(shape.HalfWidth, shape.HalfLength));
    shape.WallHeight = ReadBetween(node["WallHeight"], 1, kLargest);
    shape.GoalHalfWidth = ReadBetween(node["GoalHalfWidth"], 1, shape.HalfWidth - shape.CornerRadius);
    shape.GoalHeight = ReadBetween(node["GoalHeight"], 1, shape.WallHeight);
    shape.GoalDepth = ReadBetween(node["GoalDepth"], 1, kLargest);
    shape.ScoringDepth = ReadBetween(node["ScoringDepth"], 0, shape.GoalDepth - 1);
}

}  // namespace korvalen::sim
