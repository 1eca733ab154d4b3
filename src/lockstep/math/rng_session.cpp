/*
 * Draws numbers by advancing a single 64-bit state and scaling the mixed bits with integer
 * arithmetic. The state is all that is serialized, so restoring it resumes the sequence.
 */
#include "lockstep/math/rng_session.h"

#include <utility>

#include "base/bit_stream.h"

namespace korvalen::lockstep {

Fixed RngSession::Next() {
    // Keeps the top 16 bits as the fraction, so the largest draw is 65535/65536.
    return Fixed::FromRaw(NextBits() >> (32 - Fixed::kFractionBits));
}

Fixed RngSession::Next(Fixed min, Fixed max) {
    return Lerp(Min(min, max), Max(min, max), Next());
}

int RngSession::NextInt(int min, int max) {
    if (max < min) std::swap(min, max);
    // Widened first, since the distance between two ints can overflow an int.
    const auto range = static_cast<uint64_t>(int64_t{max} - min);
    // Scales the draw without a division: bits of 2^31 and a range of 6 give 3.
    return static_cast<int>(min + static_cast<int64_t>(NextBits() * range >> 32));
}

void RngSession::Serialize(BitStream& stream) {
    stream.Serialize(_state);
}

// SplitMix64: every state is a good one, and neighbouring seeds give unrelated sequences.
uint32_t RngSession::NextBits() {
    _state += 0x9E3779B97F4A7C15;
    uint64_t bits = (_state ^ _state >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

}  // namespace korvalen::lockstep
