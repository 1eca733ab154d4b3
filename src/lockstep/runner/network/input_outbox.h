#pragma once

#include <array>
#include <deque>
#include <optional>

#include "lockstep/relay/messages.h"
#include "lockstep/runner/timeline.h"

namespace korvalen::lockstep {

// The local player's recent inputs. A stick is sent a few times, after which it is stale anyway; a press is sent until
// the relay acknowledges it.
class InputOutbox {
public:
    explicit InputOutbox(uint8_t heldButtons) : _heldButtons(heldButtons) {}

    // Ticks only go up, but some may be skipped.
    void Add(int32_t tick, const Controls& controls);
    void AcknowledgePresses(int32_t throughTick);

    // Nothing for a tick that was skipped or is long past.
    std::optional<Controls> Find(int32_t tick) const;

    int32_t NewestTick() const { return _newestTick; }
    bool HasUnsentInputs() const { return _newestTick > _sentThrough; }

    // Fills in the report's inputs and presses.
    void WriteTo(InputReport& report);

private:
    struct Entry {
        int32_t tick = -1;
        Controls controls;
    };

    uint8_t _heldButtons;
    std::array<Entry, kMaxPredictedTicks + InputReport::kMaxInputs> _entries;
    int32_t _newestTick = 0;
    int32_t _sentThrough = 0;
    uint8_t _buttonsDown = 0;
    std::deque<Press> _presses;
};

}  // namespace korvalen::lockstep
