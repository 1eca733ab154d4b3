#include "drive/driven_clock.h"

namespace korvalen::drive {

double DrivenClock::Seconds() const {
    const std::scoped_lock lock(_mutex);
    const double now = _system.Seconds();
    return now + LeadAt(now);
}

double DrivenClock::CalendarLead() const {
    const std::scoped_lock lock(_mutex);
    return _calendarOffset + LeadAt(_system.Seconds());
}

double DrivenClock::Speed() const {
    const std::scoped_lock lock(_mutex);
    return _speed;
}

void DrivenClock::SetSpeed(double speed) {
    const std::scoped_lock lock(_mutex);
    const double now = _system.Seconds();
    _lead = LeadAt(now);
    _speedSetAt = now;
    _speed = speed;
}

void DrivenClock::AdvanceCalendar(double seconds) {
    const std::scoped_lock lock(_mutex);
    _calendarOffset += seconds;
}

}  // namespace korvalen::drive
