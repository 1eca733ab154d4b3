#pragma once

#include <span>
#include <vector>

#include "client/arena/stadium/stadium.h"
#include "engine/geometry/geometry.h"

namespace korvalen {

// A place on the edge of the pitch.
struct RimPoint {
    Vec3 position;
    Vec3 outward;

    Vec3 At(float beyond, float height) const { return position + outward * beyond + kUp * height; }
};

// A point of a cross-section that is swept along the edge.
struct ProfilePoint {
    float beyond, height;
    Color tint;
};

// The quarter of the edge with positive x and z: the middle of the goal, its post, the corner, the halfway line.
std::vector<RimPoint> QuarterRim(const StadiumShape& shape);

// How far a place on the ground lies beyond the edge, along the outward direction there; negative on the pitch.
float BeyondRim(const StadiumShape& shape, Vec2 place);

// A profile that runs upward faces the pitch, and one that runs outward faces up.
Geometry Sweep(std::span<const RimPoint> rim, const std::vector<ProfilePoint>& profile);

// The geometry with its mirror image across x = 0.
Geometry BothFlanks(Geometry flank);

// The geometry turned to the other end of the pitch.
Geometry AtOtherEnd(Geometry end);

}  // namespace korvalen
