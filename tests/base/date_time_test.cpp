/*
 * Checks the tick count, the date arithmetic and the strict text format of DateTime.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

namespace korvalen {
namespace {

TEST(DateTime, CountsTicksFromTheYearOne) {
    // One second is 10,000,000 ticks, so a tick is 100 nanoseconds.
    EXPECT_EQ(DateTime::Parse("0001-01-01 00:00:01")->ticks, 10'000'000);
    EXPECT_EQ(DateTime::Parse("2000-01-01 00:00:00")->ticks, 630'822'816'000'000'000);
    EXPECT_EQ(DateTime::Parse("2024-02-28 23:59:30")->AddSeconds(45).ToString(), "2024-02-29 00:00:15");
    // Adding past the end stops at the last second of 9999 instead of overflowing.
    EXPECT_EQ(DateTime{INT64_MAX}.AddSeconds(1e30).ToString(), "9999-12-31 23:59:59");
}

TEST(DateTime, RefusesOtherTexts) {
    for (const char* text : {"", "14/03/2026 15:09:26", "2026-02-30 10:00:00", "2026-03-14 25:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace korvalen
