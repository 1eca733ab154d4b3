#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvalen {

// A moment on the calendar, without a time zone: 100-nanosecond ticks since 0001-01-01 00:00.
struct DateTime {
    struct Calendar {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    int64_t ticks = 0;

    static constexpr DateTime UnixEpoch() { return {719'162 * kTicksPerDay}; }
    static DateTime FromCalendar(const Calendar& calendar);
    Calendar ToCalendar() const;

    // "2026-03-14 15:09:26" in every locale. Parse gives nothing for any other text or an impossible date.
    std::string ToString() const;
    static std::optional<DateTime> Parse(std::string_view text);

    // Stops at the ends of the years 1 to 9999, so that a damaged time stamp cannot overflow.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400); }
    double SecondsSince(DateTime earlier) const;

    // Midnight at the start of this day.
    DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace korvalen
