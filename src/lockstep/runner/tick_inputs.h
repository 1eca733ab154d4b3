#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/bytes.h"

namespace korvalen::lockstep {

constexpr int kTickRate = 60;
constexpr int kMaxSeats = 6;
constexpr size_t kInputSize = 17;

// One seat's command for one tick, in the game's own encoding. All zero is no command at all.
using InputBytes = std::array<uint8_t, kInputSize>;

enum class InputFlags : uint8_t {
    None = 0,
    Repeated = 1,          // The seat's last input stands in for a late one. The rules must not depend on this.
    PlayerNotPresent = 2,  // Nobody sits here: a bot's seat, or a player who is cut off. The bytes are zero.
    Command = 8,           // The attached bytes are meant for the runner and are not player data.
};

constexpr InputFlags operator|(InputFlags left, InputFlags right) {
    return static_cast<InputFlags>(static_cast<uint8_t>(left) | static_cast<uint8_t>(right));
}

constexpr bool HasFlag(InputFlags flags, InputFlags flag) {
    return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) != 0;
}

struct SeatInput {
    InputBytes bytes{};
    InputFlags flags = InputFlags::PlayerNotPresent;

    bool operator==(const SeatInput&) const = default;
};

using SeatInputs = std::array<SeatInput, kMaxSeats>;

// Everything from outside that decides one tick. Its bytes come from other peers and may be anything.
struct TickInputs {
    SeatInputs seats{};

    // By seat, and nearly always empty: what the player sent, followed by the sender's actor number as four
    // little-endian bytes. Borrowed for the tick.
    std::array<ByteView, kMaxSeats> playerData{};
};

}  // namespace korvalen::lockstep
