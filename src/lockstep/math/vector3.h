#pragma once

#include "lockstep/math/vector2.h"

namespace korvalen::lockstep {

// A point or direction in the world: x is right, y is up and z is forward.
struct Vector3 {
    Fixed X;
    Fixed Y;
    Fixed Z;

    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }

    // To and from the ground plane.
    constexpr Vector2 XZ() const { return {X, Z}; }
    static constexpr Vector3 FromXZ(Vector2 ground, Fixed height = 0) { return {ground.X, height, ground.Y}; }
    constexpr Vector3 Flattened() const { return {X, 0, Z}; }

    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;

    constexpr Vector3 operator-() const { return {-X, -Y, -Z}; }
    constexpr Vector3 operator+(const Vector3& other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr Vector3 operator-(const Vector3& other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    constexpr Vector3 operator*(Fixed factor) const { return {X * factor, Y * factor, Z * factor}; }
    constexpr Vector3 operator/(Fixed divisor) const { return {X / divisor, Y / divisor, Z / divisor}; }
    friend constexpr Vector3 operator*(Fixed factor, const Vector3& vector) { return vector * factor; }
    constexpr Vector3& operator+=(const Vector3& other) { return *this = *this + other; }
    constexpr Vector3& operator-=(const Vector3& other) { return *this = *this - other; }
    constexpr Vector3& operator*=(Fixed factor) { return *this = *this * factor; }

    constexpr Fixed SqrMagnitude() const { return X * X + Y * Y + Z * Z; }

    // These three are right for components of any size. The zero vector stays zero.
    Fixed Magnitude() const;
    Vector3 Normalized() const;
    Vector3 ClampedTo(Fixed maxMagnitude) const;

    void Serialize(BitStream& stream);
};

// Reads [x, y, z].
void Read(const DataNode& node, Vector3& vector);

constexpr Fixed Dot(const Vector3& a, const Vector3& b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

inline Fixed Distance(const Vector3& a, const Vector3& b) {
    return (a - b).Magnitude();
}

// `t` is clamped to [0, 1].
constexpr Vector3 Lerp(const Vector3& from, const Vector3& to, Fixed t) {
    return from + (to - from) * Clamp01(t);
}

}  // namespace korvalen::lockstep
