#pragma once

#include <optional>
#include <span>

#include "profile/loot/loot.h"

namespace korvalen {

class Holdings;
class Random;
struct KorvalenMarketList;

// Catalogue items with weights. A pick comes up empty when there is no candidate.
struct LootTable {
    std::vector<const KorvalenMarketList*> allLists;  // where its items come from
    std::vector<Loot> loots;

    float GetTotalWeight() const;
    bool ContainsLootID(std::string_view id) const;
    bool IsListed(std::string_view id) const;

    std::optional<Loot> GetLoot(Random& random) const { return GetDynamicLoot(loots, random); }
    static std::optional<Loot> GetDynamicLoot(std::span<const Loot> candidates, Random& random);

    // With `contains`, the owned cars that can still use cards; without, the cars that are not owned.
    std::vector<Loot> GetDynamicLootTable(const Holdings& holdings, bool contains) const;

    // Among the cosmetics that are not unlocked yet.
    std::optional<Loot> GetCosmeticLoot(const Holdings& holdings, Random& random) const;

    // For keeping a table in step with the catalogue: the first drops what is no longer listed, the second also adds
    // what is missing and puts the heaviest entries first.
    void ClearLootTable();
    void SetLootTable();
};

// A table, and how often one iteration of a chest draws from it.
struct LootTableWithRoll {
    int rollMin = 0;
    int rollMax = 0;
    LootTable table;

    int GetRandomRoll(Random& random) const;
};

}  // namespace korvalen
