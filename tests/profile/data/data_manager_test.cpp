/*
 * Checks how the player's profile is created, completed, repaired and saved, mostly by reading the
 * file back instead of asking the manager. A test writes a profile by hand or lets one be made,
 * starts a manager with Launch, calls its setters, which save as they go, and compares the result
 * on disk. A second Launch stands for the next start of the game.
 */
#include "profile/data/data_manager.h"

#include <csignal>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/test_scene.h"
#include "profile/data/profile_file.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace korvalen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct DataManagerTest : testing::Test, TestScene {
    TemporaryFolder folder;
    Path file = folder / "playerData.json";
    LogCapture logged;
    std::vector<std::string> problems;

    // Clears the scene first, as a manager that still lives would keep a new one from becoming the
    // instance. References from an earlier Launch are invalid afterwards. The subscription is made
    // while the object is being set up, so problems found on loading are heard too.
    DataManager& Launch() {
        scene.Clear();
        scene.Root().Instantiate("DataManager", [&](SceneObject& object) {
            object.Add<DataManager>(folder.Root()).onProblem.Subscribe(object, [&](const std::string& problem) {
                problems.push_back(problem);
            });
        });
        return *DataManager::Instance();
    }

    // Throws if the file holds no readable profile.
    PlayerData Saved() const { return DataManager::GetPersistendData(file).value(); }
};

TEST_F(DataManagerTest, OneManagerIsTheInstanceUntilItIsDestroyed) {
    DataManager& first = Launch();
    const Handle<DataManager> second = scene.Root().AddChild("second").Add<DataManager>(folder.Root());
    EXPECT_FALSE(second);
    EXPECT_EQ(DataManager::Instance().Get(), &first);
    scene.Clear();
    EXPECT_FALSE(DataManager::Instance());
}

TEST_F(DataManagerTest, ANewPlayerIsSetUpAndReturnsWithoutTheHat) {
    DataManager& data = Launch();
    ASSERT_TRUE(data.GetIsDone());
    ASSERT_FALSE(data.GetFirstOpen());
    data.SetFirstOpen("Guest0000001");

    // Starts from the saved profile and changes only what should differ, so the comparison at the
    // end covers all other fields as well.
    PlayerData expected = Saved();
    EXPECT_EQ(std::tie(expected.coin, expected.gem, expected.openCount), std::tuple(100, 50, 1));
    EXPECT_THAT(expected.ownedCarsIDs, ElementsAre("car_00"));
    EXPECT_EQ(expected.chestSlotDatas.at(3), (ChestSlotData{"3", "empty", "none", -1, 0}));
    // The scene's clock starts at noon, so this is 3 hours and 55 minutes earlier.
    EXPECT_EQ(DateTime{expected.freeSlotData.clickedTime}.ToString(), "2026-01-01 08:05:00");
    EXPECT_EQ(DateTime{expected.goalChestData.clickedTime}.ToString(), "2025-12-31 00:00:00");

    data.SetHatGUID("hat_01");
    data.SetStickerGUID("sticker_02");
    clock.Advance(3600);
    Launch().SetOpenCount();
    expected.stickerGUID = "sticker_02";
    expected.openCount = 2;
    // The hat is not among the expected changes: it is reset on return, while the sticker stays.
    EXPECT_EQ(Saved(), expected);
}

TEST_F(DataManagerTest, AnIncompleteProfileIsCompletedToFourSlots) {
    WriteFileAtomically(file, R"({"firstOpen":true,"unknown":1,"chestSlotDatas":[{"ID":"-1","chestID":"gold"}]})");
    Launch().SetOpenCount();
    const PlayerData saved = Saved();
    ASSERT_EQ(saved.chestSlotDatas.size(), 4U);
    // The slot keeps its chest and gets its position as its number in place of -1.
    EXPECT_EQ(saved.chestSlotDatas[0], (ChestSlotData{.ID = "0", .chestID = "gold"}));
    EXPECT_EQ(std::tie(saved.carID, saved.stickerGUID, saved.goalChestData.status),
              std::tuple("car_00", "none", "countdown"));
    // The unknown key is gone, and the open count, absent from the file, went from 0 to 1.
    EXPECT_THAT(*ReadFile(file),
                testing::StartsWith(R"({"firstOpen":true,"isTutorialCompleted":false,"openCount":1,)"));
}

TEST_F(DataManagerTest, BothSetUpsNumberOnlyTheSlotsWithoutANumberOfTheirOwn) {
    for (const auto setUp :
         {+[](DataManager& data) { data.SetFirstOpen("Ann"); }, +[](DataManager& data) { data.SetOpenCount(); }}) {
        WriteFileAtomically(file, R"({"chestSlotDatas":[{"ID":""},{"ID":"-7"},{"ID":"3"},{"ID":"ten"}]})");
        setUp(Launch());
        std::vector<std::string> ids;
        for (const ChestSlotData& slot : Saved().chestSlotDatas) ids.push_back(slot.ID);
        // The empty and the negative number give way to the positions 0 and 1. The "3" stays
        // although it stands at position 2, and so does "ten", which is no number.
        EXPECT_THAT(ids, ElementsAre("0", "1", "3", "ten"));
    }
}

// A profile of an earlier version, or one written by hand, reads as a new player's where it says nothing.
TEST_F(DataManagerTest, AFieldThatTheFileLacksReadsAsANewPlayersDefault) {
    // Taken from a launch without a file, so it holds a new player's defaults.
    PlayerData expected = Launch().playerData;
    ASSERT_EQ(expected.seasons.maxMatches, 3);
    WriteFileAtomically(file, R"({"rated":true,"spinnerDatas":[{"StoreID":"sku_01"}]})");
    expected.rated = true;
    expected.spinnerDatas = {{.StoreID = "sku_01"}};
    EXPECT_EQ(ToJson(Launch().playerData), ToJson(expected));
}

TEST_F(DataManagerTest, ADamagedProfileIsKeptAndThePlayerIsTold) {
    // In turn: an empty file, one cut short, a list in place of an object, text in place of a
    // number, and a number beyond 32 bits.
    for (const char* damaged : {"", R"({"coin":12)", "[]", R"({"coin":"many"})", R"({"gem":99999999999})"}) {
        WriteFileAtomically(file, damaged);
        problems.clear();
        EXPECT_TRUE(Launch().GetIsDone());
        EXPECT_THAT(problems, ElementsAre(HasSubstr("playerData.json.damaged")));
        EXPECT_EQ(ReadFile(folder / "playerData.json.damaged"), damaged);
        EXPECT_EQ(Saved().seasons.maxMatches, 3);
        // Removed so that the next case is checked against its own copy.
        std::filesystem::remove(folder / "playerData.json.damaged");
    }
}

TEST_F(DataManagerTest, AnOverlongTextCountsAsMissingAndIsNamedInTheLog) {
    const std::string huge(60'000, 'x');
    // Doubled braces stand for single ones in the format, and {0} puts in the long text each time.
    WriteFileAtomically(file, fmt::format(R"({{"firstOpen":true,"displayName":"Ann","stickerGUID":"{0}","carID":"{0}",
        "ownedCarsIDs":["car_00","{0}","car_02"],"inventoryDatas":[{{"ID":"{0}","card":3}}]}})",
                                          huge));
    DataManager& data = Launch();
    data.SetOpenCount();

    const PlayerData saved = Saved();
    EXPECT_EQ(std::tie(saved.displayName, saved.stickerGUID, saved.carID), std::tuple("Ann", "none", "car_00"));
    // In a list of texts the overlong one is dropped, whereas a record whose ID is overlong stays,
    // with an empty ID.
    EXPECT_THAT(saved.ownedCarsIDs, ElementsAre("car_00", "car_02"));
    EXPECT_EQ(saved.inventoryDatas.at(0).ID, "");
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(logged.Contains("playerData.json: stickerGUID is 60000 bytes long"));
}

TEST_F(DataManagerTest, AFailedSaveIsReportedOnceAndMadeUpFor) {
    DataManager& data = Launch();
    // A folder under the name of the file that a save writes first makes every save fail.
    CreateFolder(folder / "playerData.json.new");
    data.SetGold(5);
    EXPECT_FALSE(data.SaveData());
    // Two saves have failed by now, but the player is told once.
    EXPECT_EQ(problems.size(), 1U);

    std::filesystem::remove(folder / "playerData.json.new");
    data.SetStage(2);
    // A save writes the whole profile, so the next one that succeeds brings the gold along.
    EXPECT_EQ(Saved().gold, 5);
}

TEST_F(DataManagerTest, DyingInTheMiddleOfASaveLeavesTheOldProfile) {
    DataManager& data = Launch();
    data.SetGold(1);
    const rlim_t size = ReadFile(file)->size();
    // Death comes before the first byte, halfway, and one byte short of the end. Gold goes from 1
    // to 2, so the new file is as long as the old and the last limit does cut it.
    for (const rlim_t bytesBeforeDeath : {rlim_t{0}, size / 2, size - 1}) {
        const auto saveUntilKilled = [&] {
            const rlimit limit{bytesBeforeDeath, bytesBeforeDeath};
            setrlimit(RLIMIT_FSIZE, &limit);
            // Writing past the size limit raises SIGXFSZ, and the handler turns it into a kill
            // that leaves no chance to clean up.
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            data.SetGold(2);
        };
        // Runs in a child process, so neither the limit nor the kill touches the test itself.
        EXPECT_EXIT(saveUntilKilled(), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(Saved().gold, 1);
    }
    // What the killed saves left behind must not hinder the next one.
    data.SetGold(3);
    EXPECT_EQ(Saved().gold, 3);
}

TEST_F(DataManagerTest, AnUnlockRecordStartsLockedAndIsUsedForGood) {
    DataManager& data = Launch();
    EXPECT_TRUE(data.GetHatsSKULockedData("crown"));
    data.SetHatsSKUData("crown");
    data.SetHatsSKUDataRealTime("crown", 5, false);
    data.SetHatSKUIsUsed("crown", true);
    // Being used cannot be undone.
    data.SetHatSKUIsUsed("crown", false);
    // A second call for the same id neither adds a record nor resets the first.
    data.SetHatsSKUData("crown");
    EXPECT_THAT(Saved().hatsData, ElementsAre(SpinnerData{"crown", 5, false, true}));
}

TEST_F(DataManagerTest, AnUnreadableTimeCountsAsUnset) {
    WriteFileAtomically(file,
                        R"({"nextDay":"1/2/2026 0:00","tournamentData":{"current":{"endTime":"soon","ended":true}}})");
    DataManager& data = Launch();
    EXPECT_FALSE(data.GetCurrentTournamentEndTime());
    data.SetCurrentTournamentStartAndEndTime(clock.UtcNow());
    // One day after the scene's noon.
    EXPECT_EQ(Saved().tournamentData.current.endTime, "2026-01-02 12:00:00");
    EXPECT_FALSE(Saved().tournamentData.current.ended);

    int newDays = 0;
    data.onNewDay.Subscribe(data, [&](bool) { ++newDays; });
    // Hours from noon on 1 January: 0 and 11 fall on the same day, 13 is past midnight and brings
    // the one new day, and 14 is still within it.
    for (const double hours : {0, 11, 13, 14}) data.SetLastPlayedTime(clock.Now().AddSeconds(hours * 3600));
    EXPECT_EQ(newDays, 1);
    EXPECT_EQ(Saved().nextDay, "2026-01-03 00:00:00");
}

// The cup's end is in UTC, and it holds until UTC reaches it, however far ahead of UTC the device's time zone is.
TEST_F(DataManagerTest, TheCupIsRenewedOnlyOnceItsEndHasPassedInUtc) {
    const std::string end = clock.UtcNow().AddSeconds(3600).ToString();
    WriteFileAtomically(file, fmt::format(R"({{"tournamentData":{{"current":{{"round":2,"endTime":"{}"}}}}}})", end));
    DataManager& data = Launch();
    // An hour before the end, so the round and the end must stay as they are.
    data.SetCurrentTournamentStartAndEndTime(clock.UtcNow());
    CurrentTournamentData cup = Saved().tournamentData.current;
    EXPECT_EQ(std::tie(cup.round, cup.endTime), std::tuple(2, end));

    // Brings the clock exactly to the end, which is enough for a renewal: the first round again,
    // ending a day from now.
    clock.Advance(3600);
    data.SetCurrentTournamentStartAndEndTime(clock.UtcNow());
    cup = Saved().tournamentData.current;
    EXPECT_EQ(std::tie(cup.round, cup.endTime),
              std::tuple(CurrentTournamentData::kFirstRound, clock.UtcNow().AddDays(1).ToString()));
}

}  // namespace
}  // namespace korvalen
