#pragma once

#include "sim/scripted_match.h"

namespace korvalen::sim {

// Three of the best bots against three more, stepped with nothing but the simulation's own work.
class BotMatch {
public:
    BotMatch();

    void Tick() { Tick(_match.frame); }
    void Tick(Frame& frame) const;
    bool IsOver() { return _match.Rules().State() == EGameplayState::Finished; }

    const Frame& Latest() const { return _match.frame; }

private:
    ScriptedMatch _match;
};

}  // namespace korvalen::sim
