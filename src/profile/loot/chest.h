#pragma once

#include "profile/loot/loot_table.h"

namespace korvalen {

// The kind that stands for chests in general.
inline constexpr const char* kSmallChestId = "small_chest";

// An amount from `min` to `max`, both included.
struct CustomRewardRange {
    int min = 0;
    int max = 0;

    int GetReward(Random& random) const;
};

// One kind of chest.
struct Chest {
    std::string ID;  // words joined by underscores, which also make its name
    std::string description;
    int minToUnlock = 0;
    int instantCost = 0;  // the goals that fill the goal chest
    std::string icon;
    std::string prefab;

    int iterationSize = 0;
    CustomRewardRange coinReward;
    CustomRewardRange gemReward;
    LootTableWithRoll carTable;
    LootTableWithRoll cosmeticTable;

    // Decides a content and grants nothing: any new car, the coins, car cards, cosmetic cards, any gems.
    RolledLoot Roll(Holdings holdings, Random& random) const;

    // Appends each picked entry once, where it was first picked, with the number of its picks.
    static void GetCardsWithCount(const std::vector<Loot>& picks, RolledLoot& loot);

    // "Small Chest ", with the space.
    std::string GetDisplayText() const;

    // The gems that open a chest so many minutes early.
    static int GetRemainingCost(int remainingMin);

    std::string GetDurationDisplayText() const;
    static std::string GetDynamicDurationString(double seconds);
};

struct ChestList {
    std::vector<Chest> chests;

    const Chest* GetChest(std::string_view id) const;
    const std::string& GetRandomChestID(Random& random) const;
};

// The kinds that wins earn in turn. A loaded cycle is never empty.
struct ChestCycle {
    std::vector<std::string> chest_ids;

    const std::string& GetChestCycle(int totalChestEarned) const {
        return chest_ids[static_cast<size_t>(totalChestEarned) % chest_ids.size()];
    }
};

}  // namespace korvalen
