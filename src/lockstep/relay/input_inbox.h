#pragma once

#include <array>
#include <deque>

#include "lockstep/relay/messages.h"

namespace korvalen::lockstep {

// One player's inputs on the relay, from their arrival until their ticks are confirmed.
//
// A tick whose input is late gets the newest stick that has come. A press that is late is applied on the next tick.
class InputInbox {
public:
    explicit InputInbox(uint8_t heldButtons = 0) : _heldButtons(heldButtons) {}

    // Returns whether the report had an input newer than any before. `openTick` is the next to be confirmed.
    bool Accept(const InputReport& report, int32_t openTick);

    // Settles the open tick.
    SeatControls Take(int32_t tick);

    // Every press up to this tick has been accepted.
    int32_t NewestPressTick() const { return _newestPressTick; }

private:
    // How many ticks early an input may come, and how many presses may wait.
    static constexpr int32_t kCapacity = 128;

    struct Entry {
        int32_t tick = 0;
        Controls controls;
    };

    void AcceptPresses(const std::vector<Press>& presses);
    uint8_t TakePresses(int32_t tick);

    uint8_t _heldButtons;
    std::array<Entry, kCapacity> _early{};
    Entry _standing;  // The newest input of a tick that is no longer open.
    int32_t _newestInputTick = 0;
    std::deque<Press> _presses;
    int32_t _newestPressTick = 0;
};

}  // namespace korvalen::lockstep
