/*
 * Plays the chests, the store, the garage and the upgrades through the game's own menus, and
 * compares the texts on screen with the saved profile. The sums start from a new player's 100
 * coins and 50 gems. Several tests let the game die in the middle of a purchase and start it twice
 * more: the first start must settle what is owed, and the second must not settle it again. Loot,
 * match length and calendar are set by the tests, so that exact totals can be expected.
 */
#include <gmock/gmock.h>

#include "e2e/match_state.h"
#include "e2e/online_world.h"
#include "protocol/faulty_proxy.h"

namespace korvalen {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

struct ChestsAndStore : testing::Test, OnlineWorld {
    static bool Has(const std::vector<std::string>& names, const char* name) {
        return std::ranges::count(names, name) > 0;
    }

    // The command takes seconds, so 90 minutes are sent as 5400. The short sleep lets the game run
    // on with the new time before the test looks at it.
    static void PassMinutes(DrivenGame& game, int minutes) {
        game.Do("advance-calendar " + std::to_string(minutes * 60));
        game.Do("sleep 0.3");
    }

    // Taps in every frame or two. Gives the names on the cards and the stage as they came, and the summary's texts.
    static std::pair<std::vector<std::string>, std::vector<std::string>> TapThroughChest(DrivenGame& game) {
        game.Wait("tapTapInfo");
        std::vector<std::string> shown, texts;
        // The texts are read again after each tap, and the loop ends at the summary's "You got".
        // The limit of 5000 taps keeps a chest that never gets there from hanging the test.
        for (int taps = 0; taps < 5000 && !Has(texts, "You got"); ++taps, texts = game.Texts()) {
            const bool isCar = Has(texts, "New car!");
            // A text such as "x120" is a card's count, and marks that a card is on show.
            const bool isCard = std::ranges::any_of(texts, [](const auto& text) { return text.starts_with('x'); });
            // A new car has its heading first and its name second, so isCar serves as the index of
            // the name: 1 for a car, 0 for a card. A name seen in several readings in a row is
            // kept once.
            if ((isCar || isCard) && (shown.empty() || shown.back() != texts[isCar])) shown.push_back(texts[isCar]);
            game.Do("press 0.1 0.5");
            game.Do("release");
        }
        // The summary is read again a second after it first appears, and this later reading is the
        // one returned.
        game.Do("sleep 1");
        texts = game.Texts();
        game.Tap("closeChestOpenningButton");
        game.Wait("play_Button");
        return {shown, texts};
    }

    // Leaves the results on screen.
    static void WinLocalMatch(DrivenGame& game) {
        game.Do("local-match 1");
        game.Wait("coinDisplay");
        game.Do("sleep 1.5");
        // This panel comes up only at times, so it is looked for rather than waited for, which
        // would throw when it is absent.
        if (Has(game.Widgets(), "rateUsClose_Button")) game.Tap("rateUsClose_Button");
    }

    std::string Reminders() const { return ReadFile(FolderOf("ann") / "notifications").value_or(""); }
};

// Four wins fill the four slots, and the fifth finds none free. The cards count from 0, so
// chestCard_1 is the Silver Chest and chestCard_3 the Golden one.
TEST_F(ChestsAndStore, WinsFillTheSlotsWhichCountDownOneAtATime) {
    SetMatchLength(2);
    ScoreFromEveryKickOff();
    Player game = Enter("ann");
    game->Do("speed 10");
    for (const char* reward : {"Small Chest", "Silver Chest", "Small Chest", "Golden Chest", "No slot available"}) {
        WinLocalMatch(*game);
        game->WaitText(reward);
        game->Tap("exit_Button");
    }
    game->Quit();

    // Afresh, since the fast clock has put the calendar forward.
    game = Enter("ann");
    game->Tap("chestCard_1");
    game->WaitText("Start unlocking");
    EXPECT_THAT(game->Texts(), IsSupersetOf({"3H", "18"}));
    game->Tap("startUnlockingButton");
    // While one chest counts down, another must not offer to start.
    game->Tap("chestCard_3");
    game->WaitText("Another chest");
    EXPECT_THAT(game->Widgets(), Not(Contains("startUnlockingButton")));
    game->Quit();

    // 5700 seconds are 95 minutes, which leaves 85 of the chest's 180: hence "1H 2" as the start
    // of the countdown. At 18 gems for three hours, a gem buys ten minutes, and 85 minutes cost
    // 8.5, shown as 9.
    game = Enter("ann", {"--calendar-offset", "5700"});
    game->WaitText("1H 2");
    game->Tap("chestCard_1");
    game->WaitText("Unlocking");
    EXPECT_THAT(game->Texts(), Contains("9"));
    // More than the 85 minutes left, so the chest finishes while its panel is open, and the panel
    // must close by itself.
    PassMinutes(*game, 90);
    game->WaitGone("chestInfo");
    game->Tap("chestCard_1");
    TapThroughChest(*game);

    game->Tap("chestCard_3");
    game->Tap("openButton");
    TapThroughChest(*game);
    EXPECT_THAT(game->Texts(), Contains("12")) << "50 gems, less 48, and 10 from the chest";
    EXPECT_THAT(game->Widgets(), Not(testing::AnyOf(Contains("chestCard_1"), Contains("chestCard_3"))));
    game->Quit();
}

TEST_F(ChestsAndStore, AChestShowsEachEntryOnceAndTheGarageHoldsItsLoot) {
    const Player game = Enter("ann");
    game->Do("pause");
    // The reminders are written as the game pauses, and the chest's must be gone once it resumes.
    EXPECT_THAT(Reminders(), testing::AllOf(HasSubstr("Free Chest  Unlocked!"), HasSubstr("Score 10 goals more")));
    game->Do("resume");
    EXPECT_THAT(Reminders(), Not(HasSubstr("Chest")));

    PassMinutes(*game, 5);
    game->Tap("freeChest");
    const auto [shown, summary] = TapThroughChest(*game);
    // The tapping reads the same card many times over, so this list also shows that no entry comes
    // back later in the chest.
    EXPECT_THAT(shown, ElementsAre("Coin", "Zippy", "Star", "Duner"));
    EXPECT_THAT(summary, IsSupersetOf({"x120", "x5", "x6", "New"}));
    game->WaitText("3H 5");
    // The 100 coins of a new player and the 120 from the chest.
    game->WaitText("220");

    game->Tap("garage_Button");
    game->WaitText("upgrade");
    EXPECT_THAT(game->Widgets(), testing::AllOf(IsSupersetOf({"car_00", "car_01"}), Not(Contains("car_02"))));
    game->Tap("garageStickers_Button");
    game->WaitText("6/10");
    EXPECT_THAT(game->Widgets(), Not(Contains("sticker_01")));
    game->Quit();
}

TEST_F(ChestsAndStore, GoalsFillTheGoalChestWhichComesBackTheNextDay) {
    // The kick-off glances off the player's car into the goal, while the opponent waits at the other end.
    ScoreFromEveryKickOff();
    ReplaceInAsset("sim/modes.json", "[0, 9, 44]", "[0, 0, 40]");
    for (const char* awayPoint : {"[0, 0.6, 26]", "[10, 0.6, 24]", "[-10, 0.6, 24]"}) {
        ReplaceInAsset("sim/stadium.json", awayPoint, "[0, 0.6, -30]");
    }
    for (const char* homePoint : {"[0, 0.6, -26]", "[-10, 0.6, -24]", "[10, 0.6, -24]"}) {
        ReplaceInAsset("sim/stadium.json", homePoint, "[0, 0.6, 24]");
    }
    ReplaceInAsset("sim/stadium.json", "22.6", "0");
    // One goal is then enough to fill the goal chest, which the menu shows as 0/1.
    ReplaceInAsset("economy/chests.json", R"("instantCost": 10)", R"("instantCost": 1)");
    SetMatchLength(2);

    const Player game = Enter("ann");
    EXPECT_THAT(game->Texts(), Contains("0/1"));
    game->Do("speed 4");
    WinLocalMatch(*game);
    game->Tap("exit_Button");
    ASSERT_EQ(ProfileOf("ann")["goalChestData"]["status"].AsString(), "ready");
    game->Tap("goalChest");
    TapThroughChest(*game);

    game->Do("pause");
    EXPECT_THAT(Reminders(), HasSubstr("is ready to be filled"));
    game->Do("resume");
    PassMinutes(*game, 24 * 60);
    game->WaitText("0/1");
    game->Quit();
}

TEST_F(ChestsAndStore, ABoughtChestOpensOnTheSpotAndTakesNoSlot) {
    const Player game = Enter("ann");
    for (const char* button : {"store_Button", "convertButton_offer?silver_chest", "purchaseButton"}) game->Tap(button);
    TapThroughChest(*game);
    // The chest's 120 coins come on top of the first 100, which shows that its loot was granted
    // without a slot or a wait.
    game->WaitText("220");
    EXPECT_THAT(game->Texts(), Contains("20")) << "50 gems, less 30";
    EXPECT_THAT(game->Widgets(), Not(Contains("chestCard_0")));
    game->Quit();
}

TEST_F(ChestsAndStore, WhatIsUpgradedAndEquippedIsWhatAnOpponentMeets) {
    SetSearchTime(30);
    // The script fixes the loot and leaves out coins, so ann has just the 100 that her one upgrade
    // costs.
    Overlay("economy/chests.json", R"({"scripted": [[{"ID": "new?car_01", "count": 1}, {"ID": "car_01", "count": 14},
                                                     {"ID": "sticker_05", "count": 10}]]})");
    const Player ann = Enter("ann");
    const Player bob = Enter("bob");
    PassMinutes(*ann, 5);
    ann->Tap("freeChest");
    TapThroughChest(*ann);
    for (const char* button : {"garage_Button", "car_01", "equipButton", "garage_Button", "car_01", "upgradeButton"}) {
        ann->Tap(button);
    }
    // The upgrade has used 4 of the 14 cards, and the 10 left are what the next level asks for.
    ann->WaitText("10/10");

    // The cards for the next level are there, but not the coins.
    ann->Tap("upgradeButton");
    ann->Wait("store_Panel");
    for (const char* button : {"garage_Button", "garageStickers_Button", "sticker_05", "equipButton"}) ann->Tap(button);

    for (DrivenGame* game : {ann.get(), bob.get()}) game->Tap("play_Button");
    const std::vector<DataNode> cars = MatchState::AwaitState(*bob, "game").Cars();
    // The order of the cars is not fixed, so the local flag tells which one is bob's; the opponent
    // is the other of the two.
    const DataNode& opponent = cars.at(cars[0]["local"].AsBool() ? 1 : 0);
    EXPECT_EQ(opponent["car"].AsString(), "car_01");
    EXPECT_EQ(opponent["sticker"].AsString(), "sticker_05");
    EXPECT_EQ(opponent["settings"].AsString(), "Car01L1");
    // The first upgrade took the 100 coins, and the refused one must not have taken the balance
    // below zero.
    EXPECT_EQ(ProfileOf("ann")["coin"].AsInt(), 0);
    ann->Quit();
    bob->Quit();
}

// Killed after the profile has spent the chest or credited the pack, and before the journal has heard of it.
TEST_F(ChestsAndStore, AChestAndAGemPackThatAKillCutsOffAreGrantedOnceAtTheNextStart) {
    Player game = Enter("ann");
    PassMinutes(*game, 5);
    game->Do("die-once-owed");
    // Try gives the death as an error text, where Tap would throw and end the test.
    EXPECT_THAT(game->Try("tap freeChest"), HasSubstr("died"));
    game->Kill();
    const DataNode owed = ProfileOf("ann")["owedGrants"];
    // The grant is still listed in the saved profile, which is how the next start can know of it.
    ASSERT_EQ(owed.Elements().size(), 1U);
    EXPECT_EQ(owed.Elements()[0]["coin"].AsInt(), 120);

    game = Enter("ann");
    game->WaitText("220");
    game->Do("die-once-owed");
    game->Tap("coinPlus_Button");
    game->Tap("buyButton_gem_80");
    game->WaitText("No money is taken");
    EXPECT_THAT(game->Try("tap testStoreBuy_Button"), HasSubstr("died"));
    game->Kill();

    for (int start = 0; start < 2; ++start) {
        game = Enter("ann");
        game->WaitText("130");
        // Right are 100 + 120 = 220 coins and 50 + 80 = 130 gems. A second grant of the pack would
        // show 210 gems, and a second one of the chest 340 coins.
        EXPECT_THAT(game->Texts(), testing::AllOf(Contains("220"), Not(Contains("210")), Not(Contains("340"))));
        EXPECT_TRUE(ProfileOf("ann")["owedGrants"].Elements().empty());
        game->Quit();
    }
}

// The same for what gems buy: a kill after the profile has saved the exchange or the bought chest takes no gems without
// the coins, the chest and its count.
TEST_F(ChestsAndStore, AnExchangeAndABoughtChestThatAKillCutsOffAreGrantedWithTheirPriceOnceAtTheNextStart) {
    Player game = Enter("ann");
    game->Tap("coinPlus_Button");
    game->Tap("convertButton_coins_small");
    game->Do("die-once-owed");
    EXPECT_THAT(game->Try("tap purchaseButton"), HasSubstr("died"));
    game->Kill();
    DataNode owed = ProfileOf("ann")["owedGrants"];
    ASSERT_EQ(owed.Elements().size(), 1U);
    // The coins and their price stand in one entry, so the next start settles both or neither.
    EXPECT_EQ(std::tuple(owed.Elements()[0]["coin"].AsInt(), owed.Elements()[0]["price"].AsInt()), std::tuple(200, 20));

    game = Enter("ann");
    game->WaitText("300");
    EXPECT_THAT(game->Texts(), Contains("30")) << "50 gems, less 20";
    game->Tap("store_Button");
    game->Tap("convertButton_offer?silver_chest");
    game->Do("die-once-owed");
    EXPECT_THAT(game->Try("tap purchaseButton"), HasSubstr("died"));
    game->Kill();
    owed = ProfileOf("ann")["owedGrants"];
    ASSERT_EQ(owed.Elements().size(), 1U);
    EXPECT_EQ(owed.Elements()[0]["price"].AsInt(), 30);

    for (int start = 0; start < 2; ++start) {
        game = Enter("ann");
        // 300 coins and the chest's 120 make 420, and the 30 gems left are just the price of the
        // chest. The count of 1 must hold at the second start too.
        game->WaitText("420");
        const DataNode profile = ProfileOf("ann");
        EXPECT_EQ(std::tuple(profile["gem"].AsInt(), profile["chestOpenedCount"].AsInt()), std::tuple(0, 1));
        EXPECT_TRUE(profile["owedGrants"].Elements().empty());
        game->Quit();
    }
}

// And for an upgrade: a kill after the profile has saved the new level takes its coins once at the next start.
TEST_F(ChestsAndStore, AnUpgradeThatAKillCutsOffIsPaidOnceAtTheNextStart) {
    Overlay("economy/chests.json",
            R"({"scripted": [[{"ID": "new?car_01", "count": 1}, {"ID": "car_01", "count": 14}]]})");
    Player game = Enter("ann");
    PassMinutes(*game, 5);
    game->Tap("freeChest");
    TapThroughChest(*game);
    for (const char* button : {"garage_Button", "car_01"}) game->Tap(button);
    game->Do("die-once-owed");
    EXPECT_THAT(game->Try("tap upgradeButton"), HasSubstr("died"));
    game->Kill();
    const DataNode owed = ProfileOf("ann")["owedGrants"];
    ASSERT_EQ(owed.Elements().size(), 1U);
    // An upgrade is owed as a negative amount: the coins still to be taken for a level that is
    // already saved.
    EXPECT_EQ(owed.Elements()[0]["coin"].AsInt(), -100);

    for (int start = 0; start < 2; ++start) {
        game = Enter("ann");
        // The 100 coins must go from the screen as the debt is paid. The 10/10 further down shows
        // that the new level stayed and that its cards were used once.
        game->WaitTextGone("100");
        EXPECT_TRUE(ProfileOf("ann")["owedGrants"].Elements().empty());
        for (const char* button : {"garage_Button", "car_01"}) game->Tap(button);
        game->WaitText("10/10");
        game->Quit();
    }
}

TEST_F(ChestsAndStore, GemsAreCreditedOnceAndNeverOverspent) {
    FaultyProxy proxy(ServerAddress());
    RouteThrough(proxy.Address());
    Player game = Enter("ann");
    // From here until the kill the server hears nothing, so the game must keep count of the gems
    // by itself. Two exchanges at 20 leave 10 of the 50, too few for a third.
    proxy.SetConditions({.isCut = true});
    game->Tap("coinPlus_Button");
    for (const char* toast : {"Purchase completed", "Purchase completed", "Not Enough Gem"}) {
        game->Tap("convertButton_coins_small");
        game->Tap("purchaseButton");
        game->WaitText(toast);
    }
    // Of the three answers only the last one buys; a cancelled or failed payment must credit
    // nothing.
    for (const char* answer : {"testStoreCancel_Button", "testStoreFail_Button", "testStoreBuy_Button"}) {
        game->Tap("buyButton_gem_80");
        game->WaitText("No money is taken");
        game->Tap(answer);
    }
    game->WaitText("Purchase completed");
    game->Kill();

    proxy.DropConnections();
    proxy.SetConditions({});
    game = Enter("ann");
    // 100 + 2 × 200 = 500 coins, and 50 - 2 × 20 + 80 = 90 gems.
    EXPECT_THAT(game->Texts(), IsSupersetOf({"500", "90"}));
    game->Quit();
}

}  // namespace
}  // namespace korvalen
