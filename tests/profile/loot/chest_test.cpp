/*
 * Checks what chests roll, as averages over many rolls and as the exact order of one large roll,
 * along with loot table repair and the price and time texts. The fixture rolls a chest against the
 * scene's player, so a test shapes the result by changing either the chest or the profile first.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "profile/economy/economy_scene.h"
#include "profile/loot/holdings.h"

namespace korvalen {
namespace {

using testing::ElementsAre;

struct ChestTest : testing::Test, EconomyScene {
    // A copy, so tests can change rewards and sizes without touching the economy's own chest.
    Chest chest = *economy.chestList.GetChest(kSmallChestId);

    RolledLoot Roll() {
        // Holdings are built anew from the profile for each roll, so one roll's tally doesn't
        // carry over into the next.
        return chest.Roll(Holdings(profile.playerData, catalogue.carsList, economy.upgradecosts), random);
    }

    // The mean count in a chest of each kind of loot: "new", "coin", "car", "sticker" and "gem".
    std::map<std::string, double> MeanCounts() {
        constexpr int kRolls = 10'000;
        std::map<std::string, double> means;
        for (int roll = 0; roll < kRolls; ++roll) {
            // A kind that never drops gets no key at all, which the test of the complete player
            // relies on.
            for (const auto& [loot, count] : Roll()) means[KindOf(loot)] += static_cast<double>(count) / kRolls;
        }
        return means;
    }

    // Cuts the ID at the first underscore or question mark: "car_00" gives "car", "new?car_01"
    // gives "new", and "coin", having neither, stays whole.
    static std::string KindOf(const Loot& loot) { return loot.ID.substr(0, loot.ID.find_first_of("_?")); }
};

TEST_F(ChestTest, KeepsItsOdds) {
    chest.coinReward = {10, 11};
    chest.gemReward = {1, 1};
    chest.carTable.rollMin = chest.cosmeticTable.rollMin = 1;
    chest.carTable.rollMax = chest.cosmeticTable.rollMax = 3;
    // The odds of a new car depend on the size and aren't multiplied by it: 1 in 16 for size 1,
    // one in each chest for size 2. The other kinds grow with the size, so their means are divided
    // by it. Coins from 10 to 11 average 10.5, which shows that both ends of the range can come
    // up.
    for (const auto& [size, newCarOdds] : {std::pair(1, 16), {2, 1}, {3, 12}, {4, 1}, {5, 10}, {6, 1}}) {
        chest.iterationSize = size;
        std::map<std::string, double> means = MeanCounts();
        EXPECT_NEAR(means["new"], 1.0 / newCarOdds, 0.008) << size;
        EXPECT_NEAR(means["coin"] / size, 10.5, 0.02);
        EXPECT_NEAR(means["car"] / size, 2 * 3.0 / 4, 0.04);
        EXPECT_NEAR(means["sticker"] / size, 2 * 2.0 / 3, 0.04);
        EXPECT_NEAR(means["gem"] / size, 1.0 / 11, 0.008);
    }
}

TEST_F(ChestTest, ListsEachEntryOnceInOrderAndCountsItsNewCarAsOwned) {
    chest.iterationSize = 100;
    profile.AddNewInventoryToData(kStarterCarId).level = 4;
    const RolledLoot loot = Roll();

    std::vector<std::string> kinds;
    std::set<std::string> ids;
    for (const ReturnLoot& entry : loot) {
        // Notes a kind only when it changes, so kinds that were mixed up in the list would appear
        // twice and fail the check below.
        if (kinds.empty() || kinds.back() != KindOf(entry.loot)) kinds.push_back(KindOf(entry.loot));
        EXPECT_TRUE(ids.insert(entry.loot.ID).second);
    }
    ASSERT_THAT(kinds, ElementsAre("new", "coin", "car", "sticker", "gem"));
    // Entries 0 and 1 are the new car and the coins, so entry 2 holds the first car cards. They
    // belong to the car that this same chest has just unlocked.
    EXPECT_EQ(loot[2].loot.ID, loot[0].loot.ItemID());
    EXPECT_FALSE(ids.contains(kStarterCarId));
}

// With each car owned and holding the cards for its upgrades, and each sticker holding its full
// cost, no card is of use any more.
TEST_F(ChestTest, GivesOnlyCurrencyToAPlayerWhoHasEverything) {
    for (const KorvalenProduct& car : catalogue.carsList.products) {
        profile.AddOwnedCarsIDToList(car.ID);
        profile.AddNewInventoryToData(car.ID).card = economy.upgradecosts.GetTotalCardsNeed();
    }
    for (const KorvalenProduct& sticker : catalogue.stickerList.products) {
        profile.AddNewInventoryToData(sticker.ID).card = economy.upgradecosts.hatCost;
    }
    chest.iterationSize = 2;
    EXPECT_THAT(MeanCounts(), ElementsAre(testing::Key("coin"), testing::Key("gem")));
}

TEST_F(ChestTest, ATableCanBeBroughtIntoLineWithTheCatalogue) {
    // "gone" isn't in the catalogue and drops out, while the missing hat_00 and hat_01 are added.
    // The result runs from the highest rarity number to the lowest: hat_02 with 2 first, hat_03
    // with 0.5 last.
    LootTable table{{&catalogue.hatsList}, {{"hat_03", 0.5F}, {"gone", 9}, {"hat_02", 2}}};
    table.SetLootTable();
    std::vector<std::string> ids;
    for (const Loot& entry : table.loots) ids.push_back(entry.ID);
    EXPECT_THAT(ids, ElementsAre("hat_02", "hat_00", "hat_01", "hat_03"));
}

TEST(Chest, PricesAndTimesReadAsExpected) {
    // One gem buys up to ten minutes, rounded up and never below one gem: 11 minutes cost 2, 180
    // cost 18, and a time already past still costs 1.
    for (const auto& [minutes, gems] : {std::pair(-5, 1), {0, 1}, {10, 1}, {11, 2}, {180, 18}}) {
        EXPECT_EQ(Chest::GetRemainingCost(minutes), gems) << minutes;
    }
    for (const auto& [seconds, text] :
         {std::pair(-3.0, "0sec"), {59.9, "59sec"}, {61, "1min 1sec"}, {7200, "2H"}, {25.5 * 3600, "25H 30min"}}) {
        EXPECT_EQ(Chest::GetDynamicDurationString(seconds), text);
    }
    const Chest chest{.ID = "small_chest", .minToUnlock = 90};
    EXPECT_EQ(chest.GetDisplayText() + chest.GetDurationDisplayText(), "Small Chest 1H");
}

}  // namespace
}  // namespace korvalen
