#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace korvalen {

class GameContext;

// How a finished match went, seen from this device.
struct MatchResult {
    enum class Outcome { Win, Draw, Lose };

    struct Player {
        std::string name;
        int goals = 0;
        int ownGoals = 0;
        bool isLocal = false;
    };

    struct Team {
        Color color;
        int score = 0;
        std::vector<Player> players;
    };

    std::array<Team, 2> teams;  // in the level's order; the second is empty in the free mode

    int botCount = 0;
    bool isOnline = false;

    // The same on every device and after a rejoin, and different for each rematch.
    std::string id;

    // From the confirmed frame, so that every player gets the same result.
    static MatchResult Of(const GameContext& context);

    // Null when this device had no seat in a team.
    const Player* LocalPlayer() const;
    Outcome LocalOutcome() const;
};

}  // namespace korvalen
