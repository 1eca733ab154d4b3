#pragma once

#include <algorithm>

#include "server/server_options.h"

namespace korvalen::server {

// An allowance that starts full and refills at a steady rate. Times are the clock's seconds.
class RateLimiter {
public:
    RateLimiter(Rate rate, double now) : _rate(rate), _allowance(rate.burst), _updated(now) {}

    bool TryTake(double now, double amount = 1) {
        _allowance = AllowanceAt(now);
        _updated = now;
        if (_allowance < amount) return false;
        _allowance -= amount;
        return true;
    }

    // Gives back what was taken for something that turned out to cost nothing.
    void Return(double amount = 1) { _allowance = std::min(_rate.burst, _allowance + amount); }

    bool IsFull(double now) const { return AllowanceAt(now) >= _rate.burst; }

    // How much of the allowance is still to refill.
    double Spent(double now) const { return _rate.burst - AllowanceAt(now); }

private:
    double AllowanceAt(double now) const {
        return std::min(_rate.burst, _allowance + (now - _updated) * _rate.perSecond);
    }

    Rate _rate;
    double _allowance;
    double _updated;
};

}  // namespace korvalen::server
