/*
 * Converts between ticks, calendar fields and text, and does arithmetic that stays within the
 * years 1 to 9999. The calendar work is left to std::chrono, whose days count from 1970, so
 * kEpochDay shifts between those and days counted from year 1. Parse leans on the other
 * conversions: it builds a moment and accepts it only if ToString gives the same text back.
 */
#include "base/date_time.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

namespace korvalen {
namespace {

constexpr int64_t kLastTick = 3'652'059 * DateTime::kTicksPerDay - 1;
constexpr int64_t kEpochDay = DateTime::UnixEpoch().ticks / DateTime::kTicksPerDay;

int64_t WithinCalendar(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, kLastTick);
}

}  // namespace

// Fields beyond their range are carried, not refused: 30 February 2026 becomes 2 March, and hour
// 24 becomes midnight of the next day.
DateTime DateTime::FromCalendar(const Calendar& calendar) {
    const std::chrono::sys_days date = std::chrono::year{calendar.year} / calendar.month / calendar.day;
    const int64_t seconds = calendar.hour * 3600 + calendar.minute * 60 + calendar.second;
    return {(kEpochDay + date.time_since_epoch().count()) * kTicksPerDay + seconds * kTicksPerSecond};
}

DateTime::Calendar DateTime::ToCalendar() const {
    const int64_t valid = WithinCalendar(ticks);
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{valid / kTicksPerDay - kEpochDay}}};
    const auto seconds = static_cast<int>(valid % kTicksPerDay / kTicksPerSecond);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = seconds / 3600,
            .minute = seconds / 60 % 60,
            .second = seconds % 60};
}

std::string DateTime::ToString() const {
    const auto [year, month, day, hour, minute, second] = ToCalendar();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The length is checked first because the reads below use fixed offsets. A field that does not
    // start with a number reads as 0.
    if (text.size() != std::string_view("0000-00-00 00:00:00").size()) return std::nullopt;
    const auto number = [text](size_t start, size_t digits) {
        int value = 0;
        std::from_chars(text.data() + start, text.data() + start + digits, value);
        return value;
    };
    const DateTime parsed =
        FromCalendar({number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)});

    // Stray characters and days such as 30 February do not survive the way back.
    if (parsed.ToString() != text) return std::nullopt;
    return parsed;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Both terms are limited to one calendar span, about 3.2e18 ticks, so their sum stays below
    // the int64_t limit of about 9.2e18 until it is clamped again.
    constexpr auto kSpan = static_cast<double>(kLastTick);
    const int64_t added = std::llround(std::clamp(seconds * kTicksPerSecond, -kSpan, kSpan));
    return {WithinCalendar(WithinCalendar(ticks) + added)};
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(WithinCalendar(ticks) - WithinCalendar(earlier.ticks)) / kTicksPerSecond;
}

}  // namespace korvalen
