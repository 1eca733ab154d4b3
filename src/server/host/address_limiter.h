#pragma once

#include <map>

#include "protocol/transport/address.h"
#include "server/host/rate_limiter.h"

namespace korvalen::server {

// What the addresses of one household have in common: the IPv4 address, or the first half of the IPv6 address.
protocol::Address HouseholdOf(protocol::Address address);

// A rate for each household. Loopback is not limited.
class AddressLimiter {
public:
    explicit AddressLimiter(Rate rate) : _rate(rate) {}

    bool TryTake(const protocol::Address& address, double now);
    void Return(const protocol::Address& address);

private:
    Rate _rate;
    std::map<protocol::Address, RateLimiter> _limiters;
    double _nextSweep = 0;
};

}  // namespace korvalen::server
