#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "protocol/identity.h"
#include "server/host/address_limiter.h"

namespace korvalen::server {

// How often a password may be wrong, for each account and for each household, before the next try must wait its
// turn. A try is taken before its password is hashed, and given back when it was right or was never checked. A
// household that has logged into an account in this run has an allowance of its own there and is not held to the
// household's, so that neither a stranger guessing at the account nor a neighbour guessing at theirs keeps its player
// out. An account's first tries are not held to the household's allowance either: it bites only on accounts that go
// on failing. Loopback is held to no allowance of its own. Times are the clock's seconds. Network thread only.
class FailedLogins {
public:
    // What a try took, to be given back.
    struct Try {
        // The household that the account was trusted on when the try began.
        std::optional<protocol::Address> trustedHousehold;
        bool tookHousehold = false;
    };

    FailedLogins(Rate perAccount, Rate perAddress) : _perAccount(perAccount), _households(perAddress) {}

    std::optional<Try> TryBegin(const protocol::UserId& account, const protocol::Address& address, double now);
    void Succeed(const protocol::UserId& account, const protocol::Address& address, const Try& taken, double now);
    // The password was not checked.
    void GiveBack(const protocol::UserId& account, const protocol::Address& address, const Try& taken, double now);

private:
    // The household an account was trusted on, or none for the account's tries from anywhere else.
    using Key = std::pair<protocol::UserId, std::optional<protocol::Address>>;

    struct Trusted {
        std::set<protocol::Address> households;
        uint64_t lastUsed = 0;
    };

    Key KeyOf(const protocol::UserId& account, const protocol::Address& address) const;
    void Sweep(double now);

    Rate _perAccount;
    AddressLimiter _households;
    std::map<Key, RateLimiter> _accounts;
    std::map<protocol::UserId, Trusted> _trusted;
    // The trusted accounts by the last time that they logged in, the oldest first.
    std::map<uint64_t, protocol::UserId> _trustedByUse;
    uint64_t _uses = 0;
    double _nextSweep = 0;
};

}  // namespace korvalen::server
