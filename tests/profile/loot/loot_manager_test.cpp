/*
 * Follows chests from the win that earns them to the loot they pay: the slots, the free chest and
 * the daily goal chest. Tests drive them by moving the clock and opening, then compare the live
 * objects with the save file read back from disk. Several look at the save from inside the payment
 * hook, because a chest has to be spent and its loot owed in one save before the back end pays.
 * The last tests cover reminders and damaged records.
 */
#include <gmock/gmock.h>

#include "profile/cards/collection.h"
#include "profile/economy/economy_scene.h"

namespace korvalen {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Slot = ChestSlot::Status;
using Recurring = RecurringChest::Status;

struct LootManagerTest : testing::Test, EconomyScene {
    std::vector<ChestSlot>& slots = chests.chestSlots;

    // A fixed cycle makes the earned chests predictable: the first is silver at 180 minutes, the
    // second small at 60.
    LootManagerTest() { economy.chestCycle.chest_ids = {"silver_chest", "small_chest", "golden_chest"}; }

    auto Reminders() {
        // Drops what earlier calls recorded, so the result holds just the reminders of this
        // scheduling, with their dates turned into whole minutes from now.
        outside.reminders.clear();
        chests.ScheduleLocalNotificationsForAllChestSlots();
        std::vector<std::pair<std::string, int>> inMinutes;
        for (const auto& [text, date] : outside.reminders)
            inMinutes.emplace_back(text, date.SecondsSince(clock.Now()) / 60);
        return inMinutes;
    }
};

TEST_F(LootManagerTest, WinsFollowTheCycleUntilTheSlotsAreFull) {
    std::vector<std::string> earned;
    // There are four slots, so the fifth win earns "none" and leaves the earned count at 4.
    for (int win = 0; win < 5; ++win) earned.push_back(chests.CheckChestSlot());
    EXPECT_THAT(earned, ElementsAre("silver_chest", "small_chest", "golden_chest", "silver_chest", "none"));
    EXPECT_EQ(Saved().chestEarnedCount, 4);

    slots[2].OpenForGems();
    // The freed slot is filled again, and the cycle goes on from the count of earned chests: 4
    // modulo 3 is 1, the small chest.
    EXPECT_EQ(chests.CheckChestSlot(), "small_chest");
    EXPECT_EQ(Saved().chestSlotDatas[2].chestID, "small_chest");
}

TEST_F(LootManagerTest, OneSlotCountsDownAtATimeAndGetsCheaper) {
    chests.CheckChestSlot();
    chests.CheckChestSlot();
    // 180 minutes at ten minutes a gem.
    EXPECT_EQ(slots[0].Price(), 18);
    slots[0].StartUnlocking();
    // Ignored, because slot 0 is already counting down.
    slots[1].StartUnlocking();
    EXPECT_EQ(slots[1].GetDataStatus(), Slot::locked);

    PassMinutes(175);
    // Opening too early does nothing; the five minutes left are then worth a single gem.
    slots[0].Open();
    EXPECT_EQ(slots[0].Price(), 1);
    PassMinutes(5);
    EXPECT_EQ(Saved().chestSlotDatas[0].status, "ready");

    outside.isReadyInParty = true;
    slots[0].Open();
    EXPECT_EQ(slots[1].OpenForGems(), Payment::Refused);
    EXPECT_THAT(outside.toasts, testing::Each("You can't open chest while you are ready!"));
    EXPECT_EQ(profile.GetTotalChestOpened(), 0);

    outside.isReadyInParty = false;
    slots[0].Open();
    // The second call finds an empty slot and must not count another chest.
    slots[0].Open();
    EXPECT_EQ(profile.GetTotalChestOpened(), 1);
    EXPECT_EQ(Saved().chestSlotDatas[0], (ChestSlotData{"0", "empty", "none", -1}));
}

TEST_F(LootManagerTest, OpeningForGemsNeverOverdraws) {
    // Enough for the silver chest at 18, after which the 5 left fall short of the 6 that the small
    // chest's 60 minutes cost.
    outside.gems = 18 + 5;
    chests.CheckChestSlot();
    chests.CheckChestSlot();
    EXPECT_EQ(slots[0].OpenForGems(), Payment::Done);
    // The slot is empty by now, so this is refused before gems come into it.
    EXPECT_EQ(slots[0].OpenForGems(), Payment::Refused);
    EXPECT_EQ(slots[1].OpenForGems(), Payment::TooFewGems);
    EXPECT_EQ(outside.gems, 5);
}

TEST_F(LootManagerTest, AChestOpenedForGemsOwesItsPriceAndItsCountInTheSaveThatSpendsIt) {
    chests.CheckChestSlot();
    int checks = 0;
    // Runs in the middle of the payment, when the save must already show the slot emptied and the
    // grant still owed. Were the process to end here, the next start could settle the grant from
    // that record.
    outside.afterTotalsChange = [&] {
        const PlayerData saved = Saved();
        EXPECT_EQ(saved.chestSlotDatas[0].chestID, "none");
        ASSERT_THAT(saved.owedGrants, testing::SizeIs(1));
        EXPECT_EQ(std::tie(saved.owedGrants[0].price, saved.owedGrants[0].opensChest), std::tuple(18, true));
        ++checks;
    };
    EXPECT_EQ(slots[0].OpenForGems(), Payment::Done);
    // Without this count the test would pass even if the hook never ran, or if it left early at
    // the failed ASSERT.
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(std::tie(outside.gems, outside.coins), std::tuple(50 - 18, 100 + 120));
    EXPECT_EQ(Saved().chestOpenedCount, 1);
    EXPECT_THAT(Saved().owedGrants, testing::IsEmpty());
}

TEST_F(LootManagerTest, NoLootReachesTheBackEndBeforeItsChestIsSpentAndItsCoinsOwedInTheSameSave) {
    PassMinutes(5);
    int checks = 0;
    outside.afterTotalsChange = [&] {
        const PlayerData saved = Saved();
        // The free chest is already waiting for its next opening and the new car is already owned,
        // so reloading this save can't yield the same chest again.
        EXPECT_EQ(saved.freeSlotData.status, "countdown");
        EXPECT_THAT(saved.ownedCarsIDs, ElementsAre("car_00", "car_01"));
        ASSERT_THAT(saved.owedGrants, testing::SizeIs(1));
        EXPECT_EQ(std::tie(saved.owedGrants[0].coin, saved.owedGrants[0].from), std::tuple(120, "free_chest"));
        ++checks;
    };
    chests.freeChest->Open();
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(outside.coins, 220);
    EXPECT_THAT(Saved().owedGrants, testing::IsEmpty());
}

TEST_F(LootManagerTest, AChestWhoseSpendingCannotBeSavedPaysNothingUntilASaveHoldsIt) {
    chests.CheckChestSlot();
    // A folder where the next profile is drafted fails every save, as a full disk does.
    const Path draft = Path(profile.filePath) += ".new";
    std::filesystem::create_directory(draft);
    // The player is told it's done, yet nothing is paid: the file still holds the chest, and
    // paying now would let a restart open it a second time.
    EXPECT_EQ(slots[0].OpenForGems(), Payment::Done);
    EXPECT_THAT(outside.paidGrants, testing::IsEmpty());
    EXPECT_EQ(Saved().chestSlotDatas[0].chestID, "silver_chest");

    std::filesystem::remove(draft);
    // Once a save holds both the spent chest and the debt, the grant can be paid as usual.
    EXPECT_TRUE(profile.SaveData());
    outside.PayOwedGrants();
    EXPECT_EQ(std::tie(outside.gems, outside.coins), std::tuple(50 - 18, 100 + 120));
    EXPECT_EQ(Saved().chestSlotDatas[0].chestID, "none");
}

TEST_F(LootManagerTest, TheFirstFreeChestBringsACarAndAnUpgradeAfterFiveMinutes) {
    // Just short of the five minutes, so the first Open changes nothing.
    PassMinutes(4.9);
    chests.freeChest->Open();
    EXPECT_EQ(profile.GetTotalChestOpened(), 0);
    PassMinutes(1.1);
    chests.freeChest->Open();
    EXPECT_THAT(outside.events, ElementsAre("chest free_chest", "new car_01"));
    EXPECT_TRUE(Collection(scene).GetCanUpgrade(*catalogue.Find(kStarterCarId)));
    // The full 240 minutes remain although the chest was ready a minute before, so the wait counts
    // from the opening.
    EXPECT_EQ(chests.freeChest->SecondsLeft(), 240 * 60);
}

TEST_F(LootManagerTest, TheGoalChestFillsOnceADayAndDropsSurplusGoals) {
    GoalChest& chest = *chests.goalChest;
    // A frame without time passing lets the goal chest begin its day.
    PassMinutes(0);
    chest.UpdateGoal(chest.Target() - 1);
    EXPECT_EQ(chest.GetDataStatus(), Recurring::inProgress);
    // One goal was missing, so four of these five are surplus and are dropped.
    chest.UpdateGoal(5);
    EXPECT_EQ(chest.GetDataStatus(), Recurring::ready);
    chest.Open();
    // Goals scored between opening and the next day count for nothing, as the zero further down
    // confirms.
    chest.UpdateGoal(3);
    EXPECT_EQ(chest.OpenTime(), clock.Now().Date().AddDays(1));

    // Days that were missed can be caught up on.
    PassMinutes(3 * 24 * 60);
    EXPECT_EQ(chest.Goals(), 0);
    chest.UpdateGoal(chest.Target());
    chest.Open();
    // The chest is in progress again at once, without waiting for another midnight, since the
    // missed days leave room for it.
    PassMinutes(0);
    EXPECT_EQ(chest.GetDataStatus(), Recurring::inProgress);
}

TEST_F(LootManagerTest, RemindsOfEveryChestThatWaits) {
    PassMinutes(0);
    chests.CheckChestSlot();
    chests.goalChest->UpdateGoal(3);
    // The locked chest is mentioned after 3 minutes as no slot is counting down, the free chest
    // when its 5 minutes end, and the goal chest with 10 - 3 = 7 goals to go.
    EXPECT_THAT(Reminders(), ElementsAre(Pair("Opps! You forgot to start unlocking one of your chests!", 3),
                                         Pair("Free Chest  Unlocked! Come and grab your items!", 5),
                                         Pair("Score 7 goals more to unlock Daily Goal Chest !", 180)));

    slots[0].StartUnlocking();
    PassMinutes(180);
    chests.CheckChestSlot();
    // Slot 0 is ready rather than counting down, so this slot may start its 60 minutes.
    slots[1].StartUnlocking();
    chests.goalChest->UpdateGoal(7);
    chests.goalChest->Open();
    EXPECT_THAT(Reminders(),
                ElementsAre(Pair("It seems like you forgot to open Silver Chest !", 3),
                            Pair("Small Chest  is ready to be opened, come and grab your items!", 60),
                            Pair("It seems like you forgot to open Free Chest !", 3),
                            Pair("Daily Goal Chest  is ready to be filled, come and score goals to open it!", 540)));
}

TEST_F(LootManagerTest, SurvivesDamagedRecords) {
    // A chest ID the economy doesn't know, an unlock time at the limit of its type, and a goal
    // count at the limit of its own.
    profile.GetChestSlotDataWithIndex(0) = {"0", "ready", "tin_chest", 0};
    profile.GetChestSlotDataWithIndex(1) = {"1", "countdown", "small_chest", std::numeric_limits<int64_t>::max()};
    profile.GetGoalChestSlotData() = {"", "in_progress", "", -7, std::numeric_limits<int>::max()};
    // Reads the records again, now that they are damaged.
    chests.Init();
    PassMinutes(1);
    slots[0].Open();
    // The unknown chest is given up and its slot can be used again, while the far-off countdown
    // costs more than the player has instead of wrapping round to a low price.
    EXPECT_EQ(chests.GetFirstEmptySlot(), 0U);
    EXPECT_EQ(slots[1].OpenForGems(), Payment::TooFewGems);
    chests.goalChest->Open();
    // The one chest counted is the goal chest; slot 0 paid out nothing.
    EXPECT_EQ(profile.GetTotalChestOpened(), 1);
}

}  // namespace
}  // namespace korvalen
