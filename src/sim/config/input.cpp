#include "sim/config/input.h"

#include <algorithm>

#include "base/bit_stream.h"

namespace korvalen::sim {

void Input::Serialize(BitStream& stream) {
    stream.Serialize(Movement, Dash, Nitro, SkipReplay, FinishGame, Rematch);
}

void Input::Write(BitStream& stream, Input input) {
    input.Serialize(stream);
}

Input Input::Read(BitStream& stream) {
    Input input;
    input.Serialize(stream);
    return input;
}

lockstep::InputBytes Input::ToBytes() const {
    lockstep::InputBytes bytes{};
    // Most seats of most matches send nothing at all, as FromBytes knows.
    if (std::ranges::equal(RawBytes(*this), RawBytes(Input{}))) return bytes;
    BitStream stream = BitStream::Writing(bytes);
    Write(stream, *this);
    return bytes;
}

Input Input::FromBytes(const lockstep::InputBytes& bytes) {
    // Most seats of most matches send nothing at all.
    if (bytes == lockstep::InputBytes{}) return {};
    BitStream stream = BitStream::Reading(bytes);
    return Read(stream);
}

}  // namespace korvalen::sim
