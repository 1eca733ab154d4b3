#pragma once

#include "lockstep/math/rng_session.h"
#include "sim/config/input.h"
#include "sim/entities/player_ref.h"

namespace korvalen::sim {
class Frame;
}

namespace korvalen::match {

// Stands in for a person: chases the ball on a stick that never rests, and dashes and boosts at random. It plays alike
// on every CPU.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(int32_t seed) : _random(seed) {}

    sim::Input Poll(const sim::Frame& frame, sim::PlayerRef player);

private:
    lockstep::RngSession _random;
    bool _holdsNitro = false;
};

}  // namespace korvalen::match
