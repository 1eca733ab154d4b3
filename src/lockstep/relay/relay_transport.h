#pragma once

#include <cstdint>

#include "base/bytes.h"

namespace korvalen::lockstep {

// The relay's way to its players, who are named by their actor numbers in the room. It is the other end of their
// PeerLinks and has the same guarantees and size limits. It must not call back into the relay.
class RelayTransport {
public:
    virtual ~RelayTransport() = default;

    // A player who rejoins is sent the history in bursts: about 40 KB a tick, and under 512 KB unacknowledged.
    virtual void SendReliable(int32_t actor, ByteView message) = 0;

    virtual void SendDatagram(int32_t actor, ByteView message) = 0;
};

}  // namespace korvalen::lockstep
