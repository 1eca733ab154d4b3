#pragma once

#include "lockstep/runner/driver.h"
#include "lockstep/runner/timeline.h"

namespace korvalen::lockstep {

// A mode that has every input at hand, so that each tick is verified as it runs and nothing is predicted.
class OfflineDriver : public Driver {
public:
    explicit OfflineDriver(Timeline& timeline) : _timeline(timeline), _previous(timeline.Verified().Clone()) {}

    void Advance(double seconds) final;

    const FrameBase& Predicted() const final { return _timeline.Verified(); }
    const FrameBase& Previous() const final { return *_previous; }
    double InterpolationFraction() const final;

private:
    virtual bool HasNextTick() const { return true; }
    virtual void RunNextTick(Timeline& timeline) = 0;

    Timeline& _timeline;
    std::unique_ptr<FrameBase> _previous;
    double _ticksOwed = 0;
};

}  // namespace korvalen::lockstep
