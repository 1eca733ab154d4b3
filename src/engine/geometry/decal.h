#pragma once

#include "engine/geometry/geometry.h"

namespace korvalen {

// A copy of the part of a surface that lies in a box and faces the box's -z side, lifted just clear of the surface and
// mapped as a picture seen from that side. `box` takes the cube from -0.5 to 0.5 to the surface's space.
Geometry ProjectDecal(const Geometry& surface, const Mat4& box, float lift);

}  // namespace korvalen
