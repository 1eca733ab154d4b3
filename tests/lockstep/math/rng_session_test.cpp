/*
 * Checks that draws are evenly spread, keep to their bounds and always move the generator on, so
 * that two generators with one seed stay in step.
 */
#include "lockstep/math/rng_session.h"

#include <climits>
#include <map>

#include <gtest/gtest.h>

namespace korvalen::lockstep {
namespace {

TEST(RngSession, DrawsAreSpreadEvenlyWithinTheirBounds) {
    RngSession random(7);
    std::map<int, int> wholes;
    std::map<int, int> fractions;
    for (int i = 0; i < 3000; ++i) {
        ++wholes[random.NextInt(-1, 2)];
        // The bounds are given in reverse and still mean -1 to 2. Floored, the fractions fall on
        // the same three numbers as the whole draws, about 1000 times each.
        ++fractions[random.Next(2, -1).FloorToInt()];
    }
    for (auto counts : {wholes, fractions}) {
        for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 100);
        EXPECT_EQ(counts.size(), 3u);
    }
    // The width of this range does not fit in an int, and the upper bound is still left out.
    EXPECT_LT(random.NextInt(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RngSession, EvenADrawWithOneOutcomeAdvancesIt) {
    RngSession random(7);
    RngSession twin(7);
    EXPECT_EQ(random.NextInt(4, 4), 4);
    EXPECT_NE(random, twin);
    // One draw brings the twin level again, so NextInt(4, 4) has used up exactly one.
    twin.Next();
    EXPECT_EQ(random.Next(), twin.Next());
}

}  // namespace
}  // namespace korvalen::lockstep
