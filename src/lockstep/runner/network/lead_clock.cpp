#include "lockstep/runner/network/lead_clock.h"

#include <algorithm>

namespace korvalen::lockstep {
namespace {

// Lets an input whose datagram is lost arrive in time with the next.
constexpr double kSpareTicks = 1;

// The share of the error that is made good per second, and the most that the pace changes for it. Players do not notice
// a twentieth.
constexpr double kCorrectionRate = 3;
constexpr double kGentlePaceChange = 0.05;

// Beyond this error the clock jumps forward, or runs at half pace.
constexpr double kLargeErrorTicks = 6;

constexpr double kLongestFrameSeconds = 0.1;
constexpr double kFrameAverageSeconds = 0.5;

}  // namespace

void LeadClock::AddArrivalOffset(int32_t milliseconds) {
    _offsets[_offsetCount++ % _offsets.size()] = milliseconds;
}

void LeadClock::PassTime(double seconds) {
    _seconds += seconds;
    _lastStepSeconds = seconds;
    const double frameSeconds = std::min(seconds, kLongestFrameSeconds);
    _frameSeconds += (frameSeconds - _frameSeconds) * frameSeconds / kFrameAverageSeconds;
}

void LeadClock::Steer(int32_t earliestTick, int32_t latestTick) {
    const double step = _lastStepSeconds * kTickRate;
    _ticks += step;
    const double error = _offsetCount == 0 ? 0 : IdealTicks() - _ticks;
    if (error > kLargeErrorTicks) {
        _ticks += error;
    } else if (error < -kLargeErrorTicks) {
        _ticks += std::max(error, -step / 2);
    } else {
        const double limit = step * kGentlePaceChange;
        _ticks += std::clamp(error * std::min(1.0, _lastStepSeconds * kCorrectionRate), -limit, limit);
    }
    // Held at the limit, the clock rests at the very end of its tick, so that what is shown stands still.
    _ticks = std::clamp<double>(_ticks, earliestTick, latestTick + 0.999);
}

double LeadClock::IdealTicks() const {
    // Nine datagrams in ten are at least this quick. Waiting for the slowest would let one spike set the lead.
    auto offsets = _offsets;
    const auto count = static_cast<ptrdiff_t>(std::min(_offsetCount, offsets.size()));
    const auto slow = offsets.begin() + count * 9 / 10;
    std::nth_element(offsets.begin(), slow, offsets.begin() + count);

    // A tick's input is polled up to a frame after the clock has reached it.
    return (_seconds + *slow / 1000.0 + _frameSeconds) * kTickRate + kSpareTicks;
}

}  // namespace korvalen::lockstep
