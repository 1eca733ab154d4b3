#pragma once

#include "lockstep/math/vector3.h"

namespace korvalen::lockstep {

// A rotation; by default none. A positive turn about y takes forward (z) towards right (x).
struct Quaternion {
    Fixed X;
    Fixed Y;
    Fixed Z;
    Fixed W = 1;

    static Quaternion AngleAxis(Fixed degrees, const Vector3& axis);

    // Turns about z, then x, then y.
    static Quaternion Euler(const Vector3& degrees);

    // Turns z to the given direction and keeps y as near to up as it can. The zero vector gives no rotation.
    static Quaternion LookRotation(const Vector3& forward);

    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;

    // This rotation after the other.
    Quaternion operator*(const Quaternion& other) const;

    constexpr Quaternion Inverse() const { return {-X, -Y, -Z, W}; }

    // Four zeros give no rotation.
    Quaternion Normalized() const;

    // Where the three axes point once rotated.
    constexpr Vector3 Right() const { return {1 - 2 * (Y * Y + Z * Z), 2 * (X * Y + W * Z), 2 * (X * Z - W * Y)}; }
    constexpr Vector3 Up() const { return {2 * (X * Y - W * Z), 1 - 2 * (X * X + Z * Z), 2 * (Y * Z + W * X)}; }
    constexpr Vector3 Forward() const { return {2 * (X * Z + W * Y), 2 * (Y * Z - W * X), 1 - 2 * (X * X + Y * Y)}; }

    void Serialize(BitStream& stream);
};

// Reads Euler angles in degrees, [x, y, z].
void Read(const DataNode& node, Quaternion& rotation);

// The smallest turn from one rotation to the other, from 0 to 180.
Fixed AngleInDegrees(const Quaternion& a, const Quaternion& b);

// Goes the short way round and clamps `t` to [0, 1].
Quaternion Lerp(const Quaternion& from, const Quaternion& to, Fixed t);

}  // namespace korvalen::lockstep
