#pragma once

#include <vector>

namespace korvalen {

struct UpgradeCost {
    int cards = -1;
    int coins = -1;

    bool Exists() const { return cards >= 0; }
};

struct CarUpgradeCosts {
    std::vector<UpgradeCost> costs;  // element k leads from stored level k to the next
    int hatCost = 10;                // the cards that unlock a hat or a sticker

    // One that does not exist for a level without an entry.
    UpgradeCost GetUpgradeCost(int level) const {
        return level >= 0 && level < static_cast<int>(costs.size()) ? costs[level] : UpgradeCost{};
    }

    // The cards of every upgrade together.
    int GetTotalCardsNeed() const {
        int total = 0;
        for (const UpgradeCost& cost : costs) total += cost.cards;
        return total;
    }
};

}  // namespace korvalen
