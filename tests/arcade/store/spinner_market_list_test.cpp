/*
 * Checks the store lists: which products a game starts with, how they unlock, and what the store
 * shows for each. A test builds products with Item, turns them into a list with Seeded, moves the
 * counters in the profile, and then asks the list or a product again. Lists and products work on
 * the profile that is passed in, so the order of profile changes and calls decides each result.
 * Unlocks are kept per kind of item, with a locked flag for each ID and a list of unlocked names.
 */
#include "arcade/store/spinner_market_list.h"

#include <cmath>

#include "arcade/arcade_fixture.h"

namespace korvalen::arcade {

namespace {

struct SkinsStore : ArcadeScene, testing::Test {
    static SpinnerProduct Item(std::string id, CostType cost, int need, ChallengeType challenge = ChallengeType::none,
                               ItemType type = ItemType::car) {
        // Fields that are not named here keep their defaults, so the icon has to be set afterwards
        // by tests that look at it.
        return {.storeID = std::move(id), .itemType = type, .costType = cost, .challengeType = challenge, .need = need};
    }

    // Seeded as the game seeds its own lists.
    SpinnerMarketList Seeded(std::vector<SpinnerProduct> products) {
        // The list owns its products, but all lists in a test share one profile. Seeding a second
        // list therefore adds to the same records.
        SpinnerMarketList list{std::move(products)};
        list.ApplyAllMarketSpinners(profile);
        list.ApplyAllItems(profile);
        return list;
    }
};

TEST_F(SkinsStore, ShipsItsFourListsWithTheFreeDefaultSkinUnlockedAtTheStart) {
    const MarketLists& markets = Game().markets;
    EXPECT_EQ(markets.spinnerMarketList.products.size(), Game().content.spinnersPrefab.size());
    EXPECT_EQ(markets.ballMarketList.products.size(), kBallOrder.size());
    // The hats list holds one product more than there are topper models.
    EXPECT_EQ(markets.hatsMarketList.products.size(), Game().content.toppers.size() + 1);
    EXPECT_EQ(markets.arenaMarketList.products.size(), 4U);
    EXPECT_EQ(markets.spinnerMarketList.IndexOf(SpinnerMarketList::kDefaultSkin), 0);
    // None of the shipped products may cost videos, coins or a premium account. The ID is printed
    // because the loop runs through four lists.
    for (const ItemType type : {ItemType::car, ItemType::topper, ItemType::ball, ItemType::arena}) {
        for (const SpinnerProduct& product : markets.Of(type).products) {
            EXPECT_NE(product.costType, CostType::rewarded) << product.storeID;
            EXPECT_NE(product.costType, CostType::coin) << product.storeID;
            EXPECT_NE(product.costType, CostType::premium) << product.storeID;
        }
    }
}

TEST_F(SkinsStore, ReportsAChallengeMetOnceAndRecordsItInTheListOfItsKindOnce) {
    SpinnerMarketList list =
        Seeded({Item("free", CostType::free, 0), Item("wins", CostType::challenge, 10, ChallengeType::win)});
    list.products[0].icon = "free.svg";
    list.products[1].icon = "wins.svg";
    // The free skin counts as a new unlock on the first check, so it has to be reported here
    // before the challenge can be looked at alone.
    EXPECT_EQ(list.CheckSkins(profile), "free.svg");

    // One point short of the 10 needed: nothing is reported and the flag stays locked.
    profile.SetTotalPoint(9);
    EXPECT_EQ(list.CheckSkins(profile), std::nullopt);
    EXPECT_TRUE(profile.GetSpinnerSKULockedData("wins"));

    profile.SetTotalPoint(10);
    EXPECT_EQ(list.CheckSkins(profile), "wins.svg");
    // The unlock was reported by the call before, so the same total must not report it again.
    EXPECT_EQ(list.CheckSkins(profile), std::nullopt);
    EXPECT_FALSE(profile.GetSpinnerSKULockedData("wins"));
    // Names stand in the order of unlocking, each once, despite the repeated checks.
    EXPECT_EQ(profile.GetAllUnlockedSpinners(), (std::vector<std::string>{"free", "wins"}));
}

TEST_F(SkinsStore, UnlocksOtherKindsInTheirOwnRecordsAndLists) {
    SpinnerMarketList toppers = Seeded({Item("cap", CostType::challenge, 2, ChallengeType::kill, ItemType::topper)});
    SpinnerMarketList balls = Seeded({Item("puck", CostType::challenge, 2, ChallengeType::kill, ItemType::ball)});
    profile.SetTotalGoalCount(2);
    int unlocked = 0;
    toppers.products[0].CheckLockedState(profile, unlocked);
    // The second call finds the topper already unlocked and leaves the counter at 1.
    toppers.products[0].CheckLockedState(profile, unlocked);
    // Asking for the display is enough to unlock a product whose goal is met; no CheckLockedState
    // call comes first for the ball.
    balls.products[0].GetUIDisplay(profile);
    EXPECT_EQ(unlocked, 1);
    EXPECT_FALSE(profile.GetHatsSKULockedData("cap"));
    EXPECT_FALSE(profile.GetBallsSKULockedData("puck"));
    EXPECT_EQ(profile.GetAllUnlockedHats(), std::vector<std::string>{"cap"});
    EXPECT_EQ(profile.GetAllUnlockedBalls(), std::vector<std::string>{"puck"});
    // The topper's ID is still locked in the car records, so the kinds do not share flags even for
    // equal IDs.
    EXPECT_TRUE(profile.GetSpinnerSKULockedData("cap"));
}

TEST_F(SkinsStore, DescribesEachCostAndItsProgress) {
    SpinnerMarketList list = Seeded({Item("free", CostType::free, 0), Item("videos", CostType::rewarded, 3),
                                     Item("goals", CostType::challenge, 10, ChallengeType::kill),
                                     Item("coins", CostType::coin, 500), Item("vip", CostType::premium, 1)});
    profile.SetSpinnerSKUOwnData("videos", 1);
    profile.SetTotalGoalCount(4);

    const UIDisplay free = list.products[0].GetUIDisplay(profile);
    EXPECT_EQ(free.infoString, "Free");
    EXPECT_FALSE(free.openPanel);
    // NaN stands for a product without a progress bar. It compares unequal even to itself, hence
    // isnan and not an equality check.
    EXPECT_TRUE(std::isnan(free.sliderAmount));

    const UIDisplay videos = list.products[1].GetUIDisplay(profile);
    // The text counts what is left, 3 - 1 = 2, while the slider text counts what is done.
    EXPECT_EQ(videos.infoString, "Watch 2 times to unlock");
    EXPECT_EQ(videos.sliderTextUI, "1/3");
    EXPECT_TRUE(videos.isRewarded && videos.openPanel);

    const UIDisplay goals = list.products[2].GetUIDisplay(profile);
    EXPECT_EQ(goals.infoString, "Score 10 goals");
    // 4 of 10 goals.
    EXPECT_FLOAT_EQ(goals.sliderAmount, 0.4F);

    EXPECT_TRUE(list.products[3].GetUIDisplay(profile).isCoin);
    EXPECT_EQ(list.products[3].GetUIDisplay(profile).infoString, "500");

    EXPECT_TRUE(list.products[4].GetUIDisplay(profile).openPanel);
    // The same product is asked again after the account changes, because the panel opens only for
    // players who are not VIP.
    profile.SetIsVIP(true);
    const UIDisplay vip = list.products[4].GetUIDisplay(profile);
    EXPECT_EQ(vip.infoString, "Premium Car");
    EXPECT_TRUE(vip.isPremium);
    EXPECT_FALSE(vip.openPanel);

    // Reaching the needed 3 videos replaces the progress text with the unlocked one.
    profile.SetSpinnerSKUOwnData("videos", 3);
    const UIDisplay watched = list.products[1].GetUIDisplay(profile);
    EXPECT_EQ(watched.infoString, "Skin Unlocked");
    EXPECT_FALSE(watched.openPanel);
}

TEST_F(SkinsStore, EndsWithoutAnIconWhenTheNewestUnlockIsNotInTheList) {
    SpinnerMarketList list = Seeded({Item("free", CostType::free, 0)});
    // Written after seeding, so the last name in the record is one that no product has.
    profile.SetAllUnlockedSpinners({"gone"});
    // The result holds an empty string and is not nullopt, which would mean that nothing new was
    // unlocked.
    EXPECT_EQ(list.CheckSkins(profile), "");
}

}  // namespace

}  // namespace korvalen::arcade
