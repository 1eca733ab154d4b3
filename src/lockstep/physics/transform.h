#pragma once

#include "lockstep/math/quaternion.h"

namespace korvalen::lockstep {

// Where a body's centre is, and how it is turned.
struct Transform {
    Vector3 Position;
    Quaternion Rotation;

    friend bool operator==(const Transform&, const Transform&) = default;

    void Serialize(BitStream& stream);
};

}  // namespace korvalen::lockstep
