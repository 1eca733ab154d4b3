/*
 * Reads a monotonic clock for intervals and the system's calendar clock for dates.
 */
#include "base/clock.h"

#include <chrono>
#include <ctime>

namespace korvalen {

double SystemClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The zone's offset counts seconds east of UTC, daylight saving included: two hours ahead adds
    // 7200.
    return UtcNow().AddSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime SystemClock::UtcNow() const {
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch().AddSeconds(sinceEpoch.count());
}

}  // namespace korvalen
