#pragma once

#include <optional>

#include "lockstep/relay/messages.h"

namespace korvalen::lockstep {

class RelayTransport;
class TickHistory;

// Gets every confirmed tick to one player, from the first.
//
// Each tick's datagram repeats the few before it, which covers ordinary loss. A longer gap is sent again until the
// player stops reporting it, and whatever is older than a few seconds goes as a reliable stream.
class TickFeed {
public:
    TickFeed(RelayTransport& transport, const TickHistory& history, int32_t actor);

    int32_t Actor() const { return _actor; }
    int32_t ReceivedThrough() const { return _receivedThrough; }

    // `arrivedAtMs` is on the relay's clock.
    void Acknowledge(const InputReport& report, uint32_t arrivedAtMs, int32_t newestPressTick);

    // Sends the newest ticks, and any older ones that are due. False if the player needs ticks that are forgotten.
    bool Send(const Bytes& newestTicks);

private:
    bool Stream();
    void Repair();

    RelayTransport& _transport;
    const TickHistory& _history;
    int32_t _actor;

    int32_t _receivedThrough = 0;
    int32_t _missingThrough = 0;
    int32_t _nextRepairTick = 0;
    bool _isStreaming;
    int32_t _streamedThrough = 0;
    TickUpdate _nextUpdate;
};

}  // namespace korvalen::lockstep
