#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "lockstep/relay/controls.h"

namespace korvalen {
class BitStream;
}

// Inputs change little from tick to tick, so each is written as its difference from a neighbour.
namespace korvalen::lockstep {

// No message names a later tick, which keeps sums of ticks far from overflow. It is 207 days.
constexpr int32_t kLastTick = 1 << 30;

constexpr size_t kMaxPackedTicks = 60;

// Reading refuses a tick below 0 or above kLastTick.
void SerializeTick(BitStream& stream, int32_t& tick);

void SerializeControls(BitStream& stream, Controls& controls, const Controls& neighbour);

// Packs consecutive ticks, given oldest first, of which the last is `newestTick`. The oldest are left out as far as
// they do not fit `maxSize` bytes. A tick takes at most 50.
Bytes PackTicks(std::span<const ConfirmedTick> ticks, int32_t newestTick, size_t maxSize = SIZE_MAX);

struct TickRange {
    int32_t firstTick = 0;
    std::vector<ConfirmedTick> ticks;  // Oldest first, and never empty.
};

// Nothing for malformed bytes.
std::optional<TickRange> UnpackTicks(ByteView packed);

}  // namespace korvalen::lockstep
