/*
 * Picks loot by weight and keeps the tables in step with the catalogue. A draw first narrows the
 * table to entries the player can still use, then chooses among those by their share of the
 * remaining weight. The upkeep methods change the table itself, whereas the draws work on copies.
 */
#include "profile/loot/loot_table.h"

#include <algorithm>

#include "base/log.h"
#include "base/sorting.h"
#include "engine/math/random.h"
#include "profile/catalogue/korvalen_product.h"
#include "profile/loot/holdings.h"

namespace korvalen {
namespace {

float WeightOf(std::span<const Loot> entries) {
    float weight = 0;
    for (const Loot& entry : entries) weight += entry.rarity;
    return weight;
}

}  // namespace

float LootTable::GetTotalWeight() const {
    return WeightOf(loots);
}

bool LootTable::ContainsLootID(std::string_view id) const {
    return std::ranges::count(loots, id, &Loot::ID) > 0;
}

bool LootTable::IsListed(std::string_view id) const {
    return std::ranges::any_of(allLists, [id](const auto* list) { return list->FindProductWithID(id) != nullptr; });
}

std::optional<Loot> LootTable::GetDynamicLoot(std::span<const Loot> candidates, Random& random) {
    float draw = random.Range(0.0F, WeightOf(candidates));
    for (const Loot& candidate : candidates) {
        // Each candidate takes a stretch as long as its weight. With weights 3 and 1, a draw of
        // 3.5 passes the first, leaving 0.5, and lands on the second. A weight of 0 is never
        // picked.
        if (draw < candidate.rarity) return candidate;
        draw -= candidate.rarity;
    }
    return std::nullopt;
}

std::vector<Loot> LootTable::GetDynamicLootTable(const Holdings& holdings, bool contains) const {
    std::vector<Loot> candidates;
    if (contains) {
        for (const std::string& car : holdings.ownedCars) {
            const auto entry = std::ranges::find(loots, car, &Loot::ID);
            // An owned car without an entry in this table is passed over, as is one that needs no
            // more cards.
            if (entry != loots.end() && holdings.CanUseCarCards(car)) candidates.push_back(*entry);
        }
    } else {
        std::ranges::copy_if(loots, std::back_inserter(candidates),
                             [&](const Loot& entry) { return std::ranges::count(holdings.ownedCars, entry.ID) == 0; });
    }
    return candidates;
}

std::optional<Loot> LootTable::GetCosmeticLoot(const Holdings& holdings, Random& random) const {
    // Filtered as a copy, since the table must keep its entries for later rolls.
    std::vector<Loot> candidates = loots;
    std::erase_if(candidates, [&](const Loot& entry) { return !holdings.CanUseCosmeticCards(entry.ID); });
    return GetDynamicLoot(candidates, random);
}

void LootTable::ClearLootTable() {
    std::erase_if(loots, [this](const Loot& entry) {
        if (IsListed(entry.ID)) return false;
        log::Debug("Item will be removed : {}", entry.ID);
        return true;
    });
}

void LootTable::SetLootTable() {
    ClearLootTable();
    for (const KorvalenMarketList* list : allLists) {
        for (const KorvalenProduct& item : list->products) {
            // Entries already present keep their weight, and new ones start at 1. The check also
            // sees those just added, so a product in two lists goes in once.
            if (!ContainsLootID(item.ID)) loots.push_back({item.ID, 1});
        }
    }
    SortKeepingTies(loots, std::greater(), &Loot::rarity);
}

int LootTableWithRoll::GetRandomRoll(Random& random) const {
    return random.Range(rollMin, rollMax + 1);
}

}  // namespace korvalen
