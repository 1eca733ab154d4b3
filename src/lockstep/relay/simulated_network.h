#pragma once

#include <deque>
#include <string>

#include "base/clock.h"
#include "lockstep/relay/relay.h"
#include "lockstep/relay/simulated_link.h"

namespace korvalen::lockstep {

// A real relay with its players' links and a clock of its own, for tools and tests. A seed decides every delay and
// loss.
class SimulatedNetwork final : private RelayTransport {
public:
    SimulatedNetwork(int expectedPlayers, LinkConditions conditions, uint32_t seed, RelaySettings settings = {});

    // A new connection, which lasts as long as the network.
    SimulatedLink& Connect(std::string userId);

    // Moves the clock, and the relay with it. Tick the runners in between.
    void Advance(double seconds);

    const Clock& Time() const { return _clock; }
    int32_t ConfirmedTicks() const { return _relay.ConfirmedTicks(); }

private:
    struct Connection {
        Connection(std::string user, const Clock& clock, LinkConditions conditions, uint32_t seed)
            : userId(std::move(user)), link(clock, conditions, seed) {}

        std::string userId;
        SimulatedLink link;
    };

    void SendReliable(int32_t actor, ByteView message) override;
    void SendDatagram(int32_t actor, ByteView message) override;
    void ServeRelay();

    ManualClock _clock;
    LinkConditions _conditions;
    uint32_t _seed;
    std::deque<Connection> _connections;  // By actor number, which starts at 1.
    Relay _relay;
};

}  // namespace korvalen::lockstep
