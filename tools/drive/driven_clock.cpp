/*
 * Keeps a reading that runs on from the last change of speed: the seconds reached then, plus the
 * machine's time since, multiplied by the speed. Each public method takes the mutex once and works
 * through SecondsAt, which takes none, because the mutex cannot be locked twice by one thread.
 */
#include "drive/driven_clock.h"

namespace korvalen::drive {

double DrivenClock::Seconds() const {
    const std::scoped_lock lock(_mutex);
    return SecondsAt(_system.Seconds());
}

double DrivenClock::CalendarLead() const {
    const std::scoped_lock lock(_mutex);
    const double now = _system.Seconds();
    // The lead is the offset plus what the clock has gained on the machine: an offset of 60 and
    // ten seconds at speed 2 give 60 + 20 - 10 = 70. When stepped, it shrinks as real time passes,
    // which holds the calendar still between steps.
    return _calendarOffset + SecondsAt(now) - (now - _startedAt);
}

double DrivenClock::Speed() const {
    const std::scoped_lock lock(_mutex);
    return _speed;
}

void DrivenClock::SetSpeed(double speed) {
    const std::scoped_lock lock(_mutex);
    const double now = _system.Seconds();
    // Must come first, as SecondsAt still needs the old speed and the old moment. The reading then
    // does not jump: at 10 with speed 1, a change to 2 leaves it at 10, and three seconds later it
    // is 16.
    _secondsWhenSet = SecondsAt(now);
    _speedSetAt = now;
    _speed = speed;
}

void DrivenClock::Step(double seconds) {
    const std::scoped_lock lock(_mutex);
    _secondsWhenSet += seconds;
}

void DrivenClock::AdvanceCalendar(double seconds) {
    const std::scoped_lock lock(_mutex);
    _calendarOffset += seconds;
}

}  // namespace korvalen::drive
