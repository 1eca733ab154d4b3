#pragma once

#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "lockstep/relay/messages.h"
#include "lockstep/relay/tick_packing.h"

namespace korvalen::lockstep {

// Puts the confirmed ticks and their player data, which come in any order and often twice, back in order.
class TickQueue {
public:
    // Hands out the ticks after `startFrame`. Seats from `seatCount` on are always absent.
    TickQueue(int32_t startFrame, int seatCount);

    void Add(const TickRange& range);
    void Add(PlayerDataNotice notice);

    // The relay is known to have got this far.
    void NoteTick(int32_t tick);

    // The next tick, if all of it is here. Its player data lasts until the next call.
    std::optional<TickInputs> Pop();

    int32_t NewestTick() const { return _newestTick; }
    int32_t ReceivedThrough() const { return _receivedThrough; }

    // The length of the gap after ReceivedThrough, up to 255.
    uint8_t MissingTicks() const;

    // So many ticks are ready that more should not be read for now.
    bool IsBackedUp() const;

private:
    bool Has(int32_t tick) const;
    void DropPoppedPlayerData();

    int _seatCount;
    int32_t _poppedThrough;
    int32_t _receivedThrough;
    int32_t _newestTick = 0;
    std::deque<std::optional<ConfirmedTick>> _ticks;       // From the one after _poppedThrough.
    std::map<std::pair<int32_t, int>, Bytes> _playerData;  // By tick and seat.
};

}  // namespace korvalen::lockstep
