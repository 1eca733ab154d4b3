/*
 * Compares vectors by distance, so the tolerance limits the whole error and not that of each axis,
 * and a failed EXPECT_TRUE still prints the actual vector.
 */
#pragma once

#include <gtest/gtest.h>

#include "lockstep/math/vector3.h"

namespace korvalen::lockstep {

inline testing::AssertionResult IsNear(const Vector3& actual, const Vector3& expected, Fixed tolerance = 0.001_fx) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.X.AsDouble() << ", " << actual.Y.AsDouble() << ", "
                                       << actual.Z.AsDouble() << ")";
}

}  // namespace korvalen::lockstep
