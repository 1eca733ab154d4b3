#pragma once

#include "lockstep/runner/tick_inputs.h"
#include "sim/math_addon.h"
#include "sim/plain_record.h"

namespace korvalen::sim {

// One seat's command for one tick. Bots write the same record, so the rules cannot tell them from people.
struct Input {
    static constexpr int kMaxCount = lockstep::kMaxSeats;

    Vector2 Movement;    // along the world's x and z; a length above 1 counts as 1
    bool Dash = false;   // pressed in this tick
    bool Nitro = false;  // held
    bool SkipReplay = false;
    bool FinishGame = false;
    bool Rematch = false;
    Padding<3> Unused;

    // 133 bits, so any 17 bytes are an input.
    void Serialize(BitStream& stream);
    static void Write(BitStream& stream, Input input);
    static Input Read(BitStream& stream);

    lockstep::InputBytes ToBytes() const;
    static Input FromBytes(const lockstep::InputBytes& bytes);
};

}  // namespace korvalen::sim
