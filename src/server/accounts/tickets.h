#pragma once

#include <optional>

#include "base/bytes.h"
#include "base/clock.h"
#include "protocol/identity.h"

namespace korvalen::server {

// Issues and checks login tickets. They are signed rather than stored, so checking one needs no database, and every
// server that has the key accepts them, also after a restart. Safe from any thread.
class Tickets {
public:
    static constexpr size_t kKeySize = 32;
    static constexpr double kLifetimeSeconds = 7 * 86'400;

    Tickets(Bytes key, const Clock& clock);

    protocol::Ticket Issue(const protocol::UserId& user) const;

    // Nothing for a ticket that is forged or has expired.
    std::optional<protocol::UserId> Verify(const protocol::Ticket& ticket) const;

private:
    Bytes _key;
    const Clock& _clock;
};

}  // namespace korvalen::server
