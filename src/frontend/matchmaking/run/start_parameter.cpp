/*
 * Names the matchmaking modes by indexing a table with the enum's value, so both must keep the
 * same order.
 */
#include "frontend/matchmaking/run/start_parameter.h"

#include <array>

namespace korvalen {

std::string_view NameOf(MatchmakingMode mode) {
    constexpr std::array<std::string_view, 7> kNames = {"None",         "Create", "Join",       "JoinRandom",
                                                        "JoinOrCreate", "ReJoin", "FindPremade"};
    // A value outside 0 to 6 throws std::out_of_range.
    return kNames.at(static_cast<size_t>(mode));
}

}  // namespace korvalen
