#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvalen {

// One fault of a seeded run, at a moment in seconds from the start.
struct Fault {
    enum class Kind { KillGame, KillServer, StopDatabase, CutLink, SlowLink };

    double at = 0;
    Kind kind = Kind::KillGame;
    int target = 0;      // the player, or for KillServer the server
    double seconds = 0;  // how long a link stays bad, or a server or the database down

    // A kill may wait for the next change that a game makes, and come so long after it: before the change is saved,
    // on its way, or while its answer is. The game's link is slowed by the latency meanwhile, which widens the way.
    bool isAfterChange = false;
    double delay = 0;

    // A cut link may also drop its connections as it heals; a slow one delays each way and loses datagrams.
    bool drops = false;
    double latency = 0;
    double loss = 0;

    std::string Describe(const std::vector<std::string>& players, const std::vector<std::string>& servers) const;
};

// Faults at random moments, one every few seconds, in order. The first comes once the games have had time to log in,
// and the last heals well before the end, so that the games' last changes are made in fair weather too.
std::vector<Fault> PlanFaults(uint64_t seed, double runSeconds, int players, int servers);

}  // namespace korvalen
