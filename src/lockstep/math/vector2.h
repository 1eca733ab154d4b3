#pragma once

#include "lockstep/math/fixed.h"

namespace korvalen::lockstep {

// A point or direction in a plane. On the ground, X is the world's x and Y the world's z.
struct Vector2 {
    Fixed X;
    Fixed Y;

    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;

    constexpr Vector2 operator-() const { return {-X, -Y}; }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Vector2 operator*(Vector2 v, Fixed factor) { return {v.X * factor, v.Y * factor}; }
    friend constexpr Vector2 operator*(Fixed factor, Vector2 v) { return v * factor; }
    friend constexpr Vector2 operator/(Vector2 v, Fixed divisor) { return {v.X / divisor, v.Y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(Fixed factor) { return *this = *this * factor; }

    constexpr Fixed SqrMagnitude() const { return X * X + Y * Y; }

    // These three are right for components of any size. The zero vector stays zero.
    Fixed Magnitude() const;
    Vector2 Normalized() const;
    Vector2 ClampedTo(Fixed maxMagnitude) const;

    void Serialize(BitStream& stream);
};

// Reads [x, y].
void Read(const DataNode& node, Vector2& vector);

constexpr Fixed Dot(Vector2 a, Vector2 b) {
    return a.X * b.X + a.Y * b.Y;
}
constexpr Fixed Cross(Vector2 a, Vector2 b) {
    return a.X * b.Y - a.Y * b.X;
}
inline Fixed Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

// `t` is clamped to [0, 1].
constexpr Vector2 Lerp(Vector2 from, Vector2 to, Fixed t) {
    return from + (to - from) * Clamp01(t);
}

}  // namespace korvalen::lockstep
