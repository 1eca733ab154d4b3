/*
 * Checks the vectors and quaternions built on Fixed at the ends of its range and in awkward
 * directions. Lengths are compared exactly, rotations within a small tolerance.
 */
#include "lockstep/math/near.h"
#include "lockstep/math/quaternion.h"

namespace korvalen::lockstep {
namespace {

TEST(Vector, LengthAndDirectionAreRightAtEveryScale) {
    // A 3-4-5 triangle, from 3 and 4 of the smallest steps up to 4 << 60, which is 2^62. One shift
    // more and the 4 would no longer fit in 64 bits.
    for (int shift = 0; shift <= 60; ++shift) {
        const auto scaled = [shift](int64_t value) { return Fixed::FromRaw(value << shift); };
        const Vector3 vector{scaled(-3), 0, scaled(4)};
        EXPECT_EQ(vector.Magnitude(), scaled(5)) << shift;
        EXPECT_EQ(vector.Normalized(), (Vector3{-0.6_fx, 0, 0.8_fx})) << shift;
    }
    EXPECT_EQ(Vector3{}.Normalized(), Vector3{});
}

TEST(Vector, NoVectorIsTooLargeToClamp) {
    const Fixed lowest = Fixed::FromRaw(INT64_MIN);
    // The lowest value has no positive counterpart, and the length of this vector is larger than
    // Fixed can hold.
    EXPECT_EQ((Vector2{lowest, lowest}.ClampedTo(1)), (Vector2{-0.70711_fx, -0.70711_fx}));
    EXPECT_EQ((Vector2{0, 1 << 16}.ClampedTo(2)), (Vector2{0, 2}));
    // The length of 0.5 is under the limit, so the vector has to come back unchanged to the last
    // bit.
    EXPECT_EQ((Vector2{0.3_fx, 0.4_fx}.ClampedTo(1)), (Vector2{0.3_fx, 0.4_fx}));
}

TEST(Quaternion, ALookRotationFacesItsDirectionWithoutRolling) {
    const Vector3 directions[] = {{0, 0, 1},         {0, 0, -1}, {1, 0, 0},   {-3, 0, -4},
                                  {0.001_fx, 0, -9}, {2, 5, -1}, {-2, -5, 1}, {0, 7, 0}};
    for (const Vector3& direction : directions) {
        const Quaternion rotation = Quaternion::LookRotation(direction);
        EXPECT_TRUE(IsNear(rotation.Forward(), direction.Normalized()));
        // A level right axis means no roll, and an up axis that does not point down means not
        // upside down. Both also hold for {0, 7, 0}, where the direction itself gives no heading.
        EXPECT_LT(Abs(rotation.Right().Y), Fixed::Epsilon());
        EXPECT_GT(rotation.Up().Y, -Fixed::Epsilon());
    }
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion{});
}

TEST(Quaternion, EulerAnglesTurnAboutZThenXThenY) {
    const auto turned = [](const Quaternion& rotation, const Vector3& vector) {
        return rotation.Right() * vector.X + rotation.Up() * vector.Y + rotation.Forward() * vector.Z;
    };
    const Quaternion rotation = Quaternion::Euler({90, 90, 90});
    // {1, 2, 3} goes to {-2, 1, 3} about Z, to {-2, -3, 1} about X and to {1, -3, 2} about Y.
    // Another order of turns ends elsewhere.
    EXPECT_TRUE(IsNear(turned(rotation, {1, 2, 3}), {1, -3, 2}));
    EXPECT_TRUE(IsNear(turned(rotation.Inverse(), {1, -3, 2}), {1, 2, 3}));
}

TEST(Quaternion, InterpolationGoesTheShortWayAndStopsAtItsEnds) {
    const auto yaw = [](Fixed degrees) { return Quaternion::Euler({0, degrees, 0}); };
    // From 120 to -120 is 240 degrees one way and 120 through 180, which is also where the halfway
    // point lies.
    EXPECT_NEAR(AngleInDegrees(yaw(120), yaw(-120)).AsDouble(), 120, 0.02);
    EXPECT_NEAR(AngleInDegrees(Lerp(yaw(120), yaw(-120), 0.5_fx), yaw(180)).AsDouble(), 0, 0.02);
    // A factor of 5 counts as 1, so the result stays at 90 degrees.
    EXPECT_NEAR(AngleInDegrees(Lerp(yaw(0), yaw(90), 5), yaw(90)).AsDouble(), 0, 0.02);
}

}  // namespace
}  // namespace korvalen::lockstep
