#pragma once

#include <cstdint>

#include "lockstep/math/fixed.h"

namespace korvalen::lockstep {

// The seeded generator that lives in a frame, so that all peers draw the same sequence. Every draw advances it once.
// Make each draw a statement of its own: compilers evaluate the arguments of one call in different orders.
class RngSession {
public:
    RngSession() = default;
    explicit RngSession(int32_t seed) : _state(static_cast<uint32_t>(seed)) {}

    // From 0 to below 1.
    Fixed Next();

    // Between the bounds, which may be given in either order.
    Fixed Next(Fixed min, Fixed max);

    // From the lower bound to one below the upper; the bound itself when they are equal.
    int NextInt(int min, int max);

    friend bool operator==(const RngSession&, const RngSession&) = default;

    void Serialize(BitStream& stream);

private:
    uint32_t NextBits();

    uint64_t _state = 0;
};

}  // namespace korvalen::lockstep
