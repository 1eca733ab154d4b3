#pragma once

#include <span>

#include "lockstep/runner/frame_base.h"

namespace korvalen::lockstep {

// One mode of the runner: where the inputs come from and when ticks run. Runner describes the operations.
class Driver {
public:
    virtual ~Driver() = default;

    virtual void Advance(double seconds) = 0;

    virtual const FrameBase& Predicted() const = 0;
    virtual const FrameBase& Previous() const = 0;
    virtual double InterpolationFraction() const = 0;

    virtual std::span<const int> LocalSeats() const { return {}; }
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a sink
    virtual void SendPlayerData(int /*localSeat*/, Bytes /*data*/) {}
    virtual double ServerTime() const { return 0; }
    virtual void Leave() {}
};

}  // namespace korvalen::lockstep
