/*
 * Turns the game's input bytes into clamped Controls and back, with the fields in one order both
 * ways: x, y, buttons.
 */
#include "lockstep/relay/controls.h"

#include <algorithm>

#include "base/bit_stream.h"

namespace korvalen::lockstep {
namespace {

int32_t ClampAxis(int64_t axis) {
    // With 23 bits an axis runs from -4194304 to 4194303.
    constexpr int64_t kLimit = int64_t{1} << (Controls::kAxisBits - 1);
    return static_cast<int32_t>(std::clamp(axis, -kLimit, kLimit - 1));
}

}  // namespace

Controls Controls::FromBytes(const InputBytes& bytes) {
    int64_t wideX = 0;
    int64_t wideY = 0;
    uint8_t buttons = 0;
    BitStream::Reading(bytes).Serialize(wideX, wideY, buttons);
    return {ClampAxis(wideX), ClampAxis(wideY), buttons};
}

InputBytes Controls::ToBytes() const {
    InputBytes bytes{};
    BitStream stream = BitStream::Writing(bytes);
    // Widening with the sign first lets -1 read back as -1.
    stream.WriteBits(static_cast<uint64_t>(int64_t{x}), 64);
    stream.WriteBits(static_cast<uint64_t>(int64_t{y}), 64);
    stream.WriteBits(buttons, 8);
    return bytes;
}

}  // namespace korvalen::lockstep
