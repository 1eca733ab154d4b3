#pragma once

#include <cstddef>

#include "lockstep/math/vector3.h"

namespace korvalen::lockstep {

struct StaticColliderData;

// A body touches another body or a static collider during this step.
struct Contact {
    Vector3 Point;
    Vector3 Normal;  // of length 1, from the (first) body towards what it touches
    Fixed Penetration;
    bool IsTrigger = false;
    bool IsIgnored = false;  // set by the listener to let the two pass through each other for this step
};

// Hears of every contact of a step, before any is resolved. It may change the bodies' velocities.
// Bodies are named by their index in the scene.
class ContactListener {
public:
    virtual void OnDynamicContact(size_t first, size_t second, Contact& contact) = 0;
    virtual void OnStaticContact(size_t body, const StaticColliderData& collider, Contact& contact) = 0;

protected:
    ~ContactListener() = default;
};

}  // namespace korvalen::lockstep
