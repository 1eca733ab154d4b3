#pragma once

#include "lockstep/physics/solids.h"

namespace korvalen::lockstep {

// How one solid lies to another.
struct Separation {
    Vector3 normal;  // from the first towards the second
    Fixed gap;       // along the normal, so never more than their distance; negative when they overlap

    Separation Reversed() const { return {-normal, gap}; }
};

Separation Separate(const Sphere& sphere, const Sphere& other);
Separation Separate(const Sphere& sphere, const UprightBox& box);
Separation Separate(const Sphere& sphere, const HalfSpace& halfSpace);
Separation Separate(const Sphere& sphere, const RoundCorner& corner);
Separation Separate(const UprightBox& box, const Sphere& sphere);
Separation Separate(const UprightBox& box, const UprightBox& other);
Separation Separate(const UprightBox& box, const HalfSpace& halfSpace);
Separation Separate(const UprightBox& box, const RoundCorner& corner);

// For two boxes that both move: however deeply they overlap, the way apart is sideways, so neither climbs the other.
Separation SeparateSideways(const UprightBox& box, const UprightBox& other);

}  // namespace korvalen::lockstep
