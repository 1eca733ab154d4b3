#include "server/waiting.h"

#include "base/clock.h"

namespace korvalen {

namespace {

constexpr double kPatienceSeconds = 90;
constexpr double kLongestWaitSeconds = 0.005;

}  // namespace

void PollUntil(Network& network, const std::function<bool()>& condition) {
    const SystemClock clock;
    const double deadline = clock.Seconds() + kPatienceSeconds;
    while (!condition()) {
        if (clock.Seconds() > deadline) throw std::runtime_error("What the test waits for does not happen");
        network.Loop().WaitAndPoll(kLongestWaitSeconds);
    }
}

}  // namespace korvalen
