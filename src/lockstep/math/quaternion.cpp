/*
 * Builds, combines and compares rotations in fixed point. Rotations made from angles use sine and
 * cosine of half the angle, while a look direction goes through bisected vectors and needs
 * neither. Inverse only negates the imaginary part, so the comparison relies on rotations of
 * length 1; blending therefore normalizes its sum.
 */
#include "lockstep/math/quaternion.h"

#include "base/bit_stream.h"
#include "base/data_node.h"
#include "lockstep/math/length.h"
#include "lockstep/math/trigonometry.h"

namespace korvalen::lockstep {
namespace {

// The cosine and sine of half the angle of (x, y). The bisector of an angle needs no trigonometry.
Vector2 HalfAngleOf(Fixed x, Fixed y) {
    const Vector2 unit = Vector2{x, y}.Normalized();
    // Adding the x axis to a unit vector gives the bisector. For x below 0 that sum shrinks
    // towards zero and loses precision, so the other branch uses a longer vector in the same
    // direction: (-1, 0) gives (0, 2), hence (0, 1), half of 180 degrees. The zero vector gives
    // (1, 0), no turn.
    if (unit.X >= 0) return Vector2{1 + unit.X, unit.Y}.Normalized();
    return Vector2{Abs(unit.Y), Sign(unit.Y) * (1 - unit.X)}.Normalized();
}

Fixed Dot(const Quaternion& a, const Quaternion& b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W;
}

Fixed HalfAngleBetween(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = a.Inverse() * b;
    // A quaternion and its negative are the same rotation. Dropping the sign of W picks the
    // smaller turn and keeps the half angle within 90 degrees.
    return Atan2(LengthOf(turn.X, turn.Y, turn.Z), Abs(turn.W));
}

Quaternion Blend(const Quaternion& a, Fixed aWeight, const Quaternion& b, Fixed bWeight) {
    // Flips b when it lies on the far side of a, or the blend would go the long way round.
    bWeight *= Sign(Dot(a, b));
    const Quaternion sum{a.X * aWeight + b.X * bWeight, a.Y * aWeight + b.Y * bWeight, a.Z * aWeight + b.Z * bWeight,
                         a.W * aWeight + b.W * bWeight};
    return sum.Normalized();
}

}  // namespace

Quaternion Quaternion::AngleAxis(Fixed degrees, const Vector3& axis) {
    const Fixed halfAngle = ToRadians(degrees / 2);
    const Vector3 imaginary = axis.Normalized() * Sin(halfAngle);
    return {imaginary.X, imaginary.Y, imaginary.Z, Cos(halfAngle)};
}

Quaternion Quaternion::Euler(const Vector3& degrees) {
    // The rightmost factor turns first.
    return AngleAxis(degrees.Y, Vector3::Up()) * AngleAxis(degrees.X, Vector3::Right()) *
           AngleAxis(degrees.Z, Vector3::Forward());
}

Quaternion Quaternion::LookRotation(const Vector3& forward) {
    // Yaw is measured from z towards x, hence the swapped arguments.
    const Vector2 yaw = HalfAngleOf(forward.Z, forward.X);
    const Quaternion level{0, yaw.Y, 0, yaw.X};
    if (forward.Y == 0) return level;
    // A positive turn about x takes forward down, so the height is negated: straight up gives a
    // pitch of -90 degrees.
    const Vector2 pitch = HalfAngleOf(forward.XZ().Magnitude(), -forward.Y);
    return level * Quaternion{pitch.Y, 0, 0, pitch.X};
}

Quaternion Quaternion::operator*(const Quaternion& other) const {
    return {
        W * other.X + X * other.W + Y * other.Z - Z * other.Y, W * other.Y + Y * other.W + Z * other.X - X * other.Z,
        W * other.Z + Z * other.W + X * other.Y - Y * other.X, W * other.W - X * other.X - Y * other.Y - Z * other.Z};
}

Quaternion Quaternion::Normalized() const {
    // Normalize leaves four zeros as they are, which is no rotation, so the default with W = 1
    // stands in.
    if (*this == Quaternion{0, 0, 0, 0}) return {};
    Quaternion unit = *this;
    Normalize(unit.X, unit.Y, unit.Z, unit.W);
    return unit;
}

void Quaternion::Serialize(BitStream& stream) {
    stream.Serialize(X, Y, Z, W);
}

void Read(const DataNode& node, Quaternion& rotation) {
    rotation = Quaternion::Euler(node.As<Vector3>());
}

Fixed AngleInDegrees(const Quaternion& a, const Quaternion& b) {
    return ToDegrees(2 * HalfAngleBetween(a, b));
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, Fixed t) {
    t = Clamp01(t);
    // Weights the components, not the angle, so equal steps of t need not turn by equal angles.
    return Blend(from, 1 - t, to, t);
}

}  // namespace korvalen::lockstep
