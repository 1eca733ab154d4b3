#pragma once

#include <array>
#include <cstdint>

#include "lockstep/runner/tick_inputs.h"

namespace korvalen::lockstep {

// An input as the network sees it. The game's bytes are a stick, as two little-endian 64-bit axes, and eight buttons.
//
// The game names the buttons that are held, which last as the stick does. Any other button is a press for one tick:
// it is never repeated, and never lost.
struct Controls {
    // Sixty-four times a stick's full tilt, and small enough that no player can bloat the others' datagrams.
    static constexpr int kAxisBits = 23;

    int32_t x = 0;
    int32_t y = 0;
    uint8_t buttons = 0;

    // Clamps each axis to kAxisBits.
    static Controls FromBytes(const InputBytes& bytes);
    InputBytes ToBytes() const;

    // What stands in for a later input that is not known.
    Controls Repeated(uint8_t heldButtons) const { return {x, y, static_cast<uint8_t>(buttons & heldButtons)}; }

    bool operator==(const Controls&) const = default;
};

// The buttons that went down on a tick.
struct Press {
    int32_t tick = 0;
    uint8_t buttons = 0;
};

struct SeatControls {
    Controls controls;
    InputFlags flags = InputFlags::PlayerNotPresent;

    bool operator==(const SeatControls&) const = default;
};

// One tick as the relay settled it.
struct ConfirmedTick {
    std::array<SeatControls, kMaxSeats> seats{};
    uint8_t seatsWithData = 0;  // A bit for each seat whose player data, which travels apart, belongs to this tick.

    bool operator==(const ConfirmedTick&) const = default;
};

}  // namespace korvalen::lockstep
