#include "probe/bench.h"

#include <fmt/core.h>

namespace korvalen::probe {
namespace {

constexpr double kLongestWaitSeconds = 0.002;
constexpr double kSetUpSeconds = 20;

}  // namespace

bool Bench::PollUntil(const std::function<bool()>& condition, double seconds) {
    const double giveUpAt = clock.Seconds() + seconds;
    while (!condition()) {
        const double now = clock.Seconds();
        if (now >= giveUpAt) return false;
        network.Loop().WaitAndPoll(kLongestWaitSeconds);
        if (onPoll) onPoll(now);
    }
    return true;
}

void Bench::Require(const std::function<bool()>& condition, const char* what) {
    if (!PollUntil(condition, kSetUpSeconds)) throw std::runtime_error(fmt::format("The server did not let {}", what));
}

}  // namespace korvalen::probe
