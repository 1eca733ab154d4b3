#pragma once

#include <span>

#include "engine/geometry/geometry.h"

// The simple shapes, centred on the origin unless their points say otherwise, and flat-shaded until smoothed.
namespace korvalen {

// A rectangle in the x-y plane that faces -z and shows a whole texture.
Geometry MakePlane(Vec2 size);

// Every edge is rounded off over the width `bevel`, in `segments` steps.
Geometry MakeBox(Vec3 size, float bevel = 0, int segments = 2);

// The (radius, y) profile swept about the y axis, from +z toward +x. u runs round and v along the profile.
Geometry MakeLathe(std::span<const Vec2> profile, int segments, float arcDegrees = 360);

// u runs round and v from the top down, like a map of the world.
Geometry MakeSphere(float radius, int segments);

// A sphere sewn from twenty hexagons of material 0 and twelve pentagons of material 1.
Geometry MakePanelledSphere(float radius);

// The (x, y) outline given a depth along z, with both rims rounded off over the width `bevel`.
Geometry MakeExtrusion(std::span<const Vec2> outline, float depth, float bevel = 0, int segments = 2);

// A round bar along the path, whose radius runs evenly from the first to the last. It is closed at both ends, or is a
// ring when the path ends where it began.
Geometry MakeTube(std::span<const Vec3> path, float firstRadius, float lastRadius, int segments);

// Joins rings of equally many points into a skin, and closes the first and the last.
Geometry MakeHull(const std::vector<std::vector<Vec3>>& rings);

}  // namespace korvalen
