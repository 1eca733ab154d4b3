#pragma once

#include <mutex>

#include "base/clock.h"

namespace korvalen::drive {

// The machine's clock, which can be made to run faster and whose calendar can be put forward. Safe from any thread, as
// the embedded server reads it too.
class DrivenClock final : public Clock {
public:
    double Seconds() const override;
    DateTime Now() const override { return _system.Now().AddSeconds(CalendarLead()); }
    DateTime UtcNow() const override { return _system.UtcNow().AddSeconds(CalendarLead()); }

    double Speed() const;
    void SetSpeed(double speed);
    void AdvanceCalendar(double seconds);

    // From now on it moves only by Step, so that the same commands always have the same outcome.
    void StartStepping() { SetSpeed(0); }
    bool IsStepped() const { return Speed() == 0; }
    void Step(double seconds);

private:
    // What the clock reads at a moment of the machine's.
    double SecondsAt(double systemSeconds) const { return _secondsWhenSet + (systemSeconds - _speedSetAt) * _speed; }
    double CalendarLead() const;

    SystemClock _system;
    mutable std::mutex _mutex;
    double _speed = 1;
    double _speedSetAt = _system.Seconds();
    double _secondsWhenSet = 0;
    const double _startedAt = _speedSetAt;
    double _calendarOffset = 0;
};

}  // namespace korvalen::drive
