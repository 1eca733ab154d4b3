#pragma once

#include <map>
#include <set>

#include "protocol/identity.h"
#include "server/host/address_limiter.h"

namespace korvalen::server {

// How often a password may be wrong, for each account and for each household, before the next try must wait its
// turn. A try is taken before its password is hashed, and given back when it was right. A household that has logged
// into an account in this run is held only to its own allowance there, so that nobody who guesses at an account keeps
// its player out. Loopback is held to no allowance of its own. Times are the clock's seconds. Network thread only.
class FailedLogins {
public:
    FailedLogins(Rate perAccount, Rate perAddress) : _perAccount(perAccount), _households(perAddress) {}

    bool TryBegin(const protocol::UserId& account, const protocol::Address& address, double now);
    void Succeed(const protocol::UserId& account, const protocol::Address& address);

private:
    void Sweep(double now);

    Rate _perAccount;
    AddressLimiter _households;
    std::map<protocol::UserId, RateLimiter> _accounts;
    std::map<protocol::UserId, std::set<protocol::Address>> _trusted;
    double _nextSweep = 0;
};

}  // namespace korvalen::server
