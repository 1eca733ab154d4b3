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

private:
    // How far the clock has run ahead of the machine's by a moment of the machine's.
    double LeadAt(double systemSeconds) const { return _lead + (systemSeconds - _speedSetAt) * (_speed - 1); }
    double CalendarLead() const;

    SystemClock _system;
    mutable std::mutex _mutex;
    double _speed = 1;
    double _speedSetAt = 0;
    double _lead = 0;
    double _calendarOffset = 0;
};

}  // namespace korvalen::drive
