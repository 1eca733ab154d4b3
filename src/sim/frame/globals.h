#pragma once

#include "lockstep/math/rng_session.h"
#include "lockstep/physics/simulation_config.h"
#include "sim/config/input.h"
#include "sim/settings/asset_links.h"

namespace korvalen::sim {

struct BitSet256 {
    static constexpr int kBitsSize = 256;

    std::array<uint32_t, kBitsSize / 32> Bits{};

    bool IsSet(int bit) const { return (Bits.at(bit / 32) >> bit % 32 & 1) != 0; }
    void Set(int bit) { Bits.at(bit / 32) |= 1U << bit % 32; }
    void Clear(int bit) { Bits.at(bit / 32) &= ~(1U << bit % 32); }
};

// The state of a match that belongs to no entity.
struct Globals {
    std::array<Input, Input::kMaxCount> Inputs;
    lockstep::SceneSettings PhysicsSettings;
    lockstep::RngSession RngSession;
    lockstep::AssetRef<lockstep::Map> Map;
    BitSet256 Systems;  // a system whose bit is clear neither runs nor hears signals
    Padding<4> Unused;
    Fixed DeltaTime;  // seconds a tick

    void Serialize(BitStream& stream) {
        stream.Serialize(DeltaTime);
        for (Input& input : Inputs) stream.Serialize(input);
        stream.Serialize(PhysicsSettings, RngSession, Map);
        for (uint32_t& word : Systems.Bits) stream.Serialize(word);
    }
};

static_assert(PlainRecord<Globals> && sizeof(Globals) == 248);

}  // namespace korvalen::sim
