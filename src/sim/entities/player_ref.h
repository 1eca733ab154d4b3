#pragma once

#include "base/bit_stream.h"

namespace korvalen::sim {

// Names the player in one of the seats 0 to 5, or by default nobody.
class PlayerRef {
public:
    constexpr PlayerRef() = default;
    constexpr PlayerRef(int seat) : _number(seat + 1) {}  // NOLINT(google-explicit-constructor): a seat is its player

    constexpr bool IsValid() const { return _number > 0; }

    // -1 for nobody.
    constexpr int Seat() const { return IsValid() ? _number - 1 : -1; }

    friend constexpr bool operator==(PlayerRef, PlayerRef) = default;

    void Serialize(BitStream& stream) { stream.Serialize(_number); }

private:
    int32_t _number = 0;
};

}  // namespace korvalen::sim
