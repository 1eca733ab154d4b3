#pragma once

#include <array>
#include <string>

#include "sim/config/runtime_config.h"

namespace korvalen {
class AssetStore;
}  // namespace korvalen

namespace korvalen::match {

// A team is played by the bot whose AISettings have the given GUID, or by one of these two kinds of person.
inline const std::string kIdle = "idle";
inline const std::string kScripted = "scripted";

struct MatchPlan {
    int teamSize = 3;
    int32_t seed = 1;
    std::array<std::string, 2> teams;  // Empty for the bots of the default configuration.

    int SeatCount() const { return 2 * teamSize; }
    const std::string& PlayedBy(int seat) const { return teams[seat % 2]; }
};

// The assets and the default configuration from which matches are made.
class MatchMaker {
public:
    explicit MatchMaker(const AssetStore& store);

    const lockstep::AssetDatabase& Assets() const { return _assets; }

    // Seats alternate between the teams, and each seat's fallback is its player. Throws std::invalid_argument for an
    // unknown team size or bot.
    sim::RuntimeConfig MakeConfig(const MatchPlan& plan) const;

private:
    lockstep::AssetDatabase _assets;
    sim::RuntimeConfig _defaults;
};

}  // namespace korvalen::match
