#pragma once

#include "engine/math/vector.h"

// Angles are in degrees. Euler angles turn about z (roll), then x (pitch), then y (yaw).
namespace korvalen {

Quat Euler(const Vec3& angles);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}

// Each from 0 to below 360.
Vec3 EulerAngles(const Quat& rotation);

Quat AngleAxis(float angle, const Vec3& axis);

// Turns the forward axis along `forward`; no rotation for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

Quat Inverse(const Quat& rotation);

// Along the shorter arc, with the fraction clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float fraction);
float LerpAngle(float from, float to, float fraction);

// The shortest turn from one angle to the other, from -180 to 180.
float DeltaAngle(float from, float to);

// From 0 to 180; 0 when either vector is zero.
float Angle(const Vec3& from, const Vec3& to);

// Counterclockwise is positive; 0 when either vector is zero.
float SignedAngle(const Vec2& from, const Vec2& to);

// Scales, then turns, then moves.
Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace korvalen
