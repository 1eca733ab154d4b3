/*
 * Checks what an upgrade costs, when it is refused and what is on disk while the coins are being
 * taken. Each test sets the starter car's record directly in the profile, upgrades through the
 * collection, and compares the saved profile with the coins held outside it.
 */
#include "profile/cards/collection.h"

#include <gmock/gmock.h>

#include "profile/economy/economy_scene.h"

namespace korvalen {
namespace {

struct CollectionTest : testing::Test, EconomyScene {
    Collection collection{scene};
    const KorvalenProduct& car = *catalogue.Find(kStarterCarId);
    InventoryData& record = profile.AddNewInventoryToData(kStarterCarId);

    // Each entry is a number of cards and a price in coins, looked up by the current level. The
    // first upgrade takes 4 cards and 60 of the 100 coins.
    CollectionTest() { economy.upgradecosts.costs = {{4, 60}, {5, 60}, {1, 0}, {1, 0}}; }
};

TEST_F(CollectionTest, AnUpgradeIsPaidFromTheTotalThatIsCharged) {
    record.card = 3;
    EXPECT_FALSE(collection.Upgrade(car));
    record.card = 20;
    EXPECT_TRUE(collection.Upgrade(car));

    // The profile still shows a hundred coins.
    EXPECT_TRUE(collection.GetUpgradeButtonState(car));
    // The 16 cards left would cover the 5 needed, but the 40 coins left do not cover 60.
    EXPECT_FALSE(collection.Upgrade(car));
    EXPECT_EQ(outside.coins, 40);
    EXPECT_EQ(Saved().inventoryDatas.front(), (InventoryData{kStarterCarId, 1, 16}));
    EXPECT_THAT(outside.events, testing::ElementsAre("upgrade car_00"));
}

TEST_F(CollectionTest, TheCoinsLeaveOnlyWithTheLevelAndTheCardsOwedInTheSameSave) {
    record.card = 20;
    int checks = 0;
    // Runs while the coins are being charged. The save must by then hold both the new level and
    // the debt of 60, and the debt goes once the charge is through.
    outside.afterTotalsChange = [&] {
        const PlayerData saved = Saved();
        EXPECT_EQ(saved.inventoryDatas.front(), (InventoryData{kStarterCarId, 1, 16}));
        ASSERT_THAT(saved.owedGrants, testing::SizeIs(1));
        EXPECT_EQ(std::tie(saved.owedGrants[0].coin, saved.owedGrants[0].from), std::tuple(-60, kStarterCarId));
        ++checks;
    };
    EXPECT_TRUE(collection.Upgrade(car));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(outside.coins, 40);
    EXPECT_THAT(Saved().owedGrants, testing::IsEmpty());
}

TEST_F(CollectionTest, NothingGoesBeyondTheLastLevelOrTheLastPrice) {
    record = {kStarterCarId, car.HighestLevel(), 99};
    // Adds cheap prices, so that the highest level alone can be the reason for the refusal.
    economy.upgradecosts.costs.resize(9, {1, 0});
    EXPECT_FALSE(collection.Upgrade(car));

    record.level = 1;
    // Leaves a price for level 0 only, while the record is at level 1.
    economy.upgradecosts.costs.resize(1);
    EXPECT_FALSE(collection.Upgrade(car));
    EXPECT_EQ(outside.coins, 100);
}

TEST_F(CollectionTest, DevelopmentUpgradesNeedNoCardsButTakeThemAndLeaveTheProfileAlone) {
    switches.development = true;
    const PlayerData before = profile.playerData;
    const KorvalenProduct& lockedCar = *catalogue.Find("car_07");
    EXPECT_TRUE(collection.IsUnlocked(lockedCar));
    EXPECT_TRUE(collection.Upgrade(lockedCar));
    EXPECT_TRUE(collection.Upgrade(lockedCar));
    // Two upgrades from no cards: 0 - 4 - 5 = -9.
    EXPECT_EQ(collection.RecordOf(lockedCar), (InventoryData{"car_07", 2, -9}));
    EXPECT_EQ(profile.playerData, before);
    EXPECT_EQ(outside.coins, 100);
}

}  // namespace
}  // namespace korvalen
