#pragma once

#include <optional>

#include "lockstep/physics/map.h"

namespace korvalen::lockstep {

struct RayHit {
    Vector3 Point;
    Fixed Distance;
};

// The nearest point within `length` at which a ray enters a static collider of one layer. `direction` has length 1.
std::optional<RayHit> RayCast(const Map& map, const Vector3& origin, const Vector3& direction, Fixed length,
                              int32_t layer);

}  // namespace korvalen::lockstep
