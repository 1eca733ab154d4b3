/*
 * Checks the grouping and rounding of numbers against a table of expected texts.
 */
#include "base/number_format.h"

#include <gtest/gtest.h>

namespace korvalen {

namespace {

TEST(NumberFormat, GroupsThousandsAndRoundsToTheDecimalsAsked) {
    // Rounding comes before grouping: 999.5 becomes 1000 and only then gains its comma. A minus
    // sign is not counted as a digit.
    const struct {
        double number;
        int decimals;
        const char* text;
    } kCases[] = {{0, 2, "0.00"},
                  {999.5, 0, "1,000"},
                  {1.5, 2, "1.50"},
                  {1234.567, 2, "1,234.57"},
                  {1234567, 1, "1,234,567.0"},
                  {-98765.4, 1, "-98,765.4"}};
    for (const auto& each : kCases) EXPECT_EQ(FormatGrouped(each.number, each.decimals), each.text) << each.number;
}

}  // namespace

}  // namespace korvalen
