#pragma once

#include <array>
#include <cstdint>

#include "lockstep/runner/tick_inputs.h"

namespace korvalen::lockstep {

// Decides which tick a peer plays now: far enough ahead of the relay that its input arrives just before the deadline.
//
// The relay tells us, for each datagram, its own time of arrival less our time of sending. That offset holds both the
// difference of the two clocks and the delay on the way, which is all that matters here, so neither is measured alone.
class LeadClock {
public:
    // What to put on a datagram that is sent now.
    uint32_t StampMs() const { return static_cast<uint32_t>(static_cast<int64_t>(_seconds * 1000)); }

    void AddArrivalOffset(int32_t milliseconds);

    void PassTime(double seconds);

    // Moves the tick on by the time last passed: a little more or less to find the right lead, never back, and no
    // further than the limits allow.
    void Steer(int32_t earliestTick, int32_t latestTick);

    int32_t Tick() const { return static_cast<int32_t>(_ticks); }
    double Fraction() const { return _ticks - Tick(); }

private:
    double IdealTicks() const;

    double _seconds = 0;
    double _lastStepSeconds = 0;
    double _ticks = 0;
    double _frameSeconds = 1.0 / kTickRate;
    std::array<int32_t, 64> _offsets{};
    size_t _offsetCount = 0;
};

}  // namespace korvalen::lockstep
