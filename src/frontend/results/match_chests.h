#pragma once

#include "client/gui/results/match_settlement.h"

namespace korvalen {

// What a finished match does for the player's chests; a service of the scene.
class MatchChests {
public:
    // Towards the daily goal chest.
    virtual void CountGoals(int goals) = 0;

    // Puts the next chest into a free slot and counts it in the profile; the back end's count is the caller's to owe.
    // The line is not granted when there is none.
    virtual MatchRewards::Line AwardChest() = 0;

protected:
    ~MatchChests() = default;
};

}  // namespace korvalen
