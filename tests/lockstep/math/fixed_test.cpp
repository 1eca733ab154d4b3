/*
 * Pins down the arithmetic of Fixed to the last bit where results must be exact, and to two steps
 * for trigonometry. It covers rounding around zero, overflow, division by zero, integer roots and
 * reading from data.
 */
#include "lockstep/math/fixed.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "base/data_node.h"
#include "lockstep/math/trigonometry.h"
#include "support/error_message.h"

namespace korvalen::lockstep {
namespace {

// The distance between two neighbouring Fixed values.
constexpr double kStep = 1.0 / Fixed::kRawOne;

TEST(Fixed, RoundsTheSameWayOnBothSidesOfZero) {
    EXPECT_EQ(0.1_fx * 0.7_fx, -(-0.1_fx * 0.7_fx));
    // Rounding both quotients down would make the negative one a step larger in size.
    EXPECT_EQ(Fixed(2) / 3, -(Fixed(-2) / 3));
    EXPECT_EQ((-1.5_fx).FloorToInt(), -2);
    EXPECT_EQ((-1.5_fx).CeilToInt(), -1);
    EXPECT_EQ((2.5_fx).RoundToInt(), 3);
}

TEST(Fixed, HasAnAnswerForEveryOperand) {
    const Fixed lowest = Fixed::FromRaw(INT64_MIN);
    // Addition wraps around, while division by zero and conversion from double stop at the largest
    // value.
    EXPECT_EQ(Fixed::Largest() + Fixed::FromRaw(1), lowest);
    EXPECT_EQ(lowest * lowest, 0);
    // The quotient is one step above the largest value and wraps to the lowest; a plain 64-bit
    // division of INT64_MIN by -1 would be undefined.
    EXPECT_EQ(Fixed::FromRaw(INT64_MIN >> Fixed::kFractionBits) / Fixed::FromRaw(-1), lowest);
    EXPECT_EQ(Fixed(-3) / 0, -Fixed::Largest());
    EXPECT_EQ(Fixed(0) / 0, 0);
    EXPECT_EQ(Sqrt(-4), 0);
    EXPECT_EQ(Fixed::FromDouble(NAN), 0);
    EXPECT_EQ(Fixed::FromDouble(1e300), Fixed::Largest());
}

TEST(Fixed, TheIntegerRootIsExactOnBothSidesOfEverySquareTried) {
    std::mt19937 random(1);
    for (int i = 0; i < 200'000; ++i) {
        // The top bit is set before the shift, so the roots have 32 bits down to 1 and are never
        // 0. Thus root * root - 1 cannot wrap below zero.
        const uint64_t root = (static_cast<uint32_t>(random()) | 1u << 31) >> i % 32;
        ASSERT_EQ(IntegerSqrt(root * root), root);
        ASSERT_EQ(IntegerSqrt(root * root - 1), root - 1);
    }
    EXPECT_EQ(IntegerSqrt(UINT64_MAX), UINT32_MAX);
    EXPECT_EQ(Sqrt(6.25_fx), 2.5_fx);
    EXPECT_EQ(Sqrt(Fixed::FromRaw(int64_t{1} << 56)), 1 << 20);
}

TEST(Fixed, TrigonometryIsWithinTwoStepsOfTheTruth) {
    // From -20 to 20 is more than three full turns each way.
    for (Fixed angle = -20; angle < 20; angle += 0.0037_fx) {
        const double exact = angle.AsDouble();
        ASSERT_NEAR(Sin(angle).AsDouble(), std::sin(exact), 2 * kStep) << exact;
        ASSERT_NEAR(Cos(angle).AsDouble(), std::cos(exact), 2 * kStep) << exact;

        const Fixed x = Cos(angle);
        // The factor 3 takes the point off the unit circle, so Atan2 cannot count on a length of
        // 1.
        const Fixed y = Sin(angle) * 3;
        ASSERT_NEAR(Atan2(y, x).AsDouble(), std::atan2(y.AsDouble(), x.AsDouble()), 2 * kStep) << exact;
    }
    EXPECT_EQ(Atan2(0, 0), 0);
    // Both operands are at the limit, where adding or squaring them would overflow.
    EXPECT_NEAR(Atan2(Fixed::Largest(), Fixed::Largest()).AsDouble(), M_PI / 4, 2 * kStep);
}

TEST(Fixed, ReadingRefusesANumberOutOfBounds) {
    const DataNode data = DataNode::Parse(R"({"Mass": -0.25})", "ball.json");
    EXPECT_EQ(data["Mass"].As<Fixed>(), -0.25_fx);
    EXPECT_EQ(ErrorMessage<DataError>([&] { ReadBetween(data["Mass"], 0.5_fx, 10); }),
              "ball.json: Mass: must be between 0.5 and 10");
}

}  // namespace
}  // namespace korvalen::lockstep
