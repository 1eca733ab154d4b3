/*
 * Decides what a chest gives and words its name, price and times for display. A roll first tries
 * for a new car, then runs its iterations, each adding coins, drawing cards from two tables and
 * perhaps adding gems. Picks are gathered first and merged into counted entries at the end, which
 * sets the order of the result. Nothing here changes the profile: the roll works on its own copy
 * of the holdings and returns a list.
 */
#include "profile/loot/chest.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "base/text.h"
#include "engine/math/random.h"
#include "profile/loot/holdings.h"

namespace korvalen {
namespace {

constexpr int kMinutesPerGem = 10;

// One roll in so many comes to nothing.
constexpr int kCarCardMissOdds = 4;
constexpr int kCosmeticCardMissOdds = 3;

// One iteration in so many brings gems.
constexpr int kGemOdds = 11;

// One chest in so many tries for a new car. Chests of the sizes that are not named always do.
int NewCarOdds(int iterationSize) {
    switch (iterationSize) {
        case 1: return 16;
        case 3: return 12;
        case 5: return 10;
        default: return 1;
    }
}

bool OneIn(int odds, Random& random) {
    return random.Range(0, odds) == 0;
}

void DrawCards(const LootTableWithRoll& table, int missOdds, Random& random, std::vector<Loot>& picks,
               const auto& pickOne) {
    for (int rolls = table.GetRandomRoll(random); rolls > 0; --rolls) {
        // A miss or an empty pick still uses up its roll, so fewer cards than rolls may come out.
        if (OneIn(missOdds, random)) continue;
        if (const std::optional<Loot> pick = pickOne()) picks.push_back(*pick);
    }
}

}  // namespace

int CustomRewardRange::GetReward(Random& random) const {
    return random.Range(min, max + 1);
}

RolledLoot Chest::Roll(Holdings holdings, Random& random) const {
    const auto pickCar = [&](bool isOwned) {
        return LootTable::GetDynamicLoot(carTable.table.GetDynamicLootTable(holdings, isOwned), random);
    };

    RolledLoot loot;
    if (const std::optional<Loot> car = OneIn(NewCarOdds(iterationSize), random) ? pickCar(false) : std::nullopt) {
        // The holdings are a copy, so this marks the car as owned for this roll alone. Its cards
        // can then turn up in the same chest.
        holdings.ownedCars.push_back(car->ID);
        loot.push_back({{std::string(Loot::kNewCarPrefix) + car->ID}, 1});
    }

    int coins = 0, gems = 0;
    std::vector<Loot> carPicks, cosmeticPicks;
    for (int iteration = 0; iteration < iterationSize; ++iteration) {
        coins += coinReward.GetReward(random);
        DrawCards(carTable, kCarCardMissOdds, random, carPicks, [&] { return pickCar(true); });
        DrawCards(cosmeticTable, kCosmeticCardMissOdds, random, cosmeticPicks,
                  [&] { return cosmeticTable.table.GetCosmeticLoot(holdings, random); });
        if (OneIn(kGemOdds, random)) gems += gemReward.GetReward(random);
    }

    loot.push_back({{Loot::kCoin}, coins});
    GetCardsWithCount(carPicks, loot);
    GetCardsWithCount(cosmeticPicks, loot);
    if (gems > 0) loot.push_back({{Loot::kGem}, gems});
    return loot;
}

void Chest::GetCardsWithCount(const std::vector<Loot>& picks, RolledLoot& loot) {
    for (const Loot& pick : picks) {
        const auto known = std::ranges::find(loot, pick.ID, [](const ReturnLoot& entry) { return entry.loot.ID; });
        // A new entry starts at a count of 0, so the increment serves both cases: picks a, b, a
        // give a 2 and b 1.
        ++(known != loot.end() ? *known : loot.emplace_back(ReturnLoot{pick})).count;
    }
}

std::string Chest::GetDisplayText() const {
    std::string name;
    for (std::string word : Split(ID, '_')) {
        if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        name += word + ' ';
    }
    return name;
}

int Chest::GetRemainingCost(int remainingMin) {
    // Rounds up to whole blocks with a minimum of one gem: 0 and 10 minutes cost 1, 11 cost 2.
    return remainingMin > 0 ? (remainingMin - 1) / kMinutesPerGem + 1 : 1;
}

std::string Chest::GetDurationDisplayText() const {
    return fmt::format("{}H", minToUnlock / 60);
}

std::string Chest::GetDynamicDurationString(double seconds) {
    // Fractions are cut off and negative times count as 0. With hours present the seconds are
    // dropped: 3725 gives "1H 2min", while 125 gives "2min 5sec".
    const auto whole = static_cast<int64_t>(std::max(seconds, 0.0));
    const int64_t hours = whole / 3600, minutes = whole / 60 % 60;
    if (hours > 0) return minutes > 0 ? fmt::format("{}H {}min", hours, minutes) : fmt::format("{}H", hours);
    return minutes > 0 ? fmt::format("{}min {}sec", minutes, whole % 60) : fmt::format("{}sec", whole);
}

const Chest* ChestList::GetChest(std::string_view id) const {
    // The pointer leads into the vector, so it holds only while the list is left unchanged.
    const auto chest = std::ranges::find(chests, id, &Chest::ID);
    return chest != chests.end() ? &*chest : nullptr;
}

const std::string& ChestList::GetRandomChestID(Random& random) const {
    return random.Pick(chests).ID;
}

}  // namespace korvalen
