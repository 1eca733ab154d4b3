#include "lockstep/runner/offline/offline_driver.h"

#include <algorithm>

namespace korvalen::lockstep {

void OfflineDriver::Advance(double seconds) {
    // A tick's length that has been through a float must still run one tick.
    constexpr double kAlmostOneTick = 1 - 1e-4;

    if (!_timeline.HasStarted()) _timeline.Start();
    for (_ticksOwed += seconds * kTickRate; _ticksOwed >= kAlmostOneTick; _ticksOwed = std::max(0.0, _ticksOwed - 1)) {
        if (!HasNextTick()) {
            _ticksOwed = 1;
            return;
        }
        _previous->Become(_timeline.Verified());
        RunNextTick(_timeline);
    }
}

double OfflineDriver::InterpolationFraction() const {
    return std::min(_ticksOwed, 1.0);
}

}  // namespace korvalen::lockstep
