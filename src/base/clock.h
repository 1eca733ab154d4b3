#pragma once

#include "base/date_time.h"

namespace korvalen {

// Where the time comes from. It is handed in, so that tests can move it.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since some fixed moment; never goes back.
    virtual double Seconds() const = 0;

    // The device's calendar, which its owner may set to anything.
    virtual DateTime Now() const = 0;
    virtual DateTime UtcNow() const = 0;
};

// The machine's clock. Safe from any thread.
class SystemClock final : public Clock {
public:
    double Seconds() const override;
    DateTime Now() const override;
    DateTime UtcNow() const override;
};

// Stands still until it is moved. Its time zone is UTC.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = DateTime::FromCalendar({2026, 1, 1, 12})) : _start(start) {}

    void Advance(double seconds) { _seconds += seconds; }

    double Seconds() const override { return _seconds; }
    DateTime Now() const override { return _start.AddSeconds(_seconds); }
    DateTime UtcNow() const override { return Now(); }

private:
    DateTime _start;
    double _seconds = 0;
};

}  // namespace korvalen
