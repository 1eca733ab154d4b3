#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvalen {

struct FaultRunOptions {
    uint64_t seed = 0;
    double seconds = 150;  // of faults and play, before everything is healed and settled
    int players = 4;
    int matchSeconds = 4;  // of play, which stops for each goal
};

// Plays the whole game under faults from the seed, heals them, waits for every game to have handed its changes over,
// and then settles each player's account with the server. Says what happens on standard output, and gives what is
// wrong: a desync, a total that differs from what was earned and spent, a change lost or applied twice, or a game that
// died unkilled or got stuck.
std::vector<std::string> RunFaults(const FaultRunOptions& options);

}  // namespace korvalen
