/*
 * Settles match results with the clerk and checks what is paid, in which order, and that no online
 * match is paid twice. An observer on the change journal collects what goes to the back end in
 * sent, while Saved reads the profile file to see what would survive a crash at that moment. A
 * settlement is first saved as an owed grant, then sent, and then cleared from the file.
 */
#include "frontend/results/results_clerk.h"

#include <gmock/gmock.h>

#include "engine/host/saved_settings.h"
#include "frontend/matchmaking/matchmaking.h"
#include "frontend/results/match_chests.h"
#include "platform/adverts/house_adverts.h"
#include "platform/backend/change_journal.h"
#include "services/ads/ads_manager.h"
#include "services/reporting_scene.h"

namespace korvalen {
namespace {

using namespace testing;
using Outcome = MatchResult::Outcome;

struct NoScreens final : AdvertScreens {
    void ShowFullScreen(Showing) override {}
    void ShowBanner(const HouseAdvert&) override {}
    void HideBanner() override {}
};

// A free slot for every win.
struct FreeSlots final : MatchChests {
    void CountGoals(int /*goals*/) override {}
    MatchRewards::Line AwardChest() override { return {"chest", "Small Chest"}; }
};

struct ResultsClerkTest : Test, ReportingScene {
    NoScreens screens;
    // Built from screens, so it has to stay declared after it.
    HouseAdverts adverts{assets, screens};
    SavedSettings settings{folder / "settings.json"};
    FreeSlots slots;
    Handle<ResultsClerk> clerk;
    std::vector<std::string> sent;
    // Runs inside every append, after the entry is in sent. The empty default keeps the call valid
    // for tests that set no hook.
    std::function<void()> onSend = [] {};

    ResultsClerkTest() {
        scene.Services().Provide<AdMediation>(adverts);
        scene.Services().Provide<SavedSettings>(settings);
        scene.Services().Provide<MatchChests>(slots);
        scene.Root().AddChild("AdsManager").Add<AdsManager>();
        scene.Root().AddChild("Matchmaking").Add<Matchmaking>();
        clerk = scene.Root().AddChild("Results").Add<ResultsClerk>();
        profile.SetIsVIP(true);
        LogIn();
        // Set after LogIn, so entries that the login itself appends are not recorded.
        ChangeJournal::ObserveAppends([this](const ChangeJournal::Entry& entry, const std::string& /*grant*/) {
            const bool isCoin = entry.change.type == "TotalCoin";
            // The number of coins varies from match to match, so it is left out to let the tests
            // compare whole lists.
            sent.push_back(entry.change.type + (isCoin ? "" : " " + std::to_string(entry.change.GetInt(0))));
            onSend();
        });
    }
    // The observer is static and captures this fixture, so it has to be cleared or the next append
    // would call into a destroyed object.
    ~ResultsClerkTest() override { ChangeJournal::ObserveAppends({}); }

    // The local player scored twice and once into the own goal, in the first team.
    static MatchResult Played(int ownScore, int otherScore) {
        MatchResult result;
        // Two goals less one own goal give the "Goal 1" that the tests expect.
        result.teams[0] = {.score = ownScore, .players = {{.name = "me", .goals = 2, .ownGoals = 1, .isLocal = true}}};
        result.teams[1] = {.score = otherScore, .players = {{.name = "bot"}}};
        result.botCount = 1;
        return result;
    }

    static MatchResult OnlineWin(const std::string& id) {
        MatchResult result = Played(3, 1);
        result.isOnline = true;
        result.id = id;
        return result;
    }

    // Reads the file and not the profile in memory, which may be ahead of it. An unreadable file
    // makes value() throw.
    PlayerData Saved() const { return DataManager::GetPersistendData(profile.filePath).value(); }
};

TEST_F(ResultsClerkTest, TheBackEndHearsOfGoalsCountersPointsCoinsAndThenTheChestInThatOrder) {
    const struct {
        MatchResult result;
        std::vector<std::string> sent;
    } cases[] = {
        {Played(3, 1), {"Goal 1", "AttemptCount 1", "WinCount 1", "TotalPoint 3", "TotalCoin", "ChestEarnedCount 1"}},
        {Played(1, 1), {"Goal 1", "AttemptCount 2", "TotalPoint 1", "TotalCoin"}},
        {Played(0, 1), {"Goal 1", "AttemptCount 3", "TotalPoint -1"}},
    };
    for (const auto& [result, expected] : cases) {
        sent.clear();
        clerk->Settle(result);
        EXPECT_EQ(sent, expected) << result.teams[0].score << ":" << result.teams[1].score;
    }
    // 3 for the win, 1 for the draw and -1 for the defeat.
    EXPECT_EQ(profile.GetTotalPoint(), 3);
}

TEST_F(ResultsClerkTest, NothingReachesTheBackEndBeforeTheProfileHasSavedTheMatchAsSettledWithWhatItOwes) {
    // The hook checks the file at each of the six entries, so the grant has to stay owed until the
    // last one is out. Only after Settle returns is the list empty.
    onSend = [this] {
        const PlayerData saved = Saved();
        EXPECT_EQ(saved.settledMatchID, "room/7/1");
        EXPECT_EQ(std::tie(saved.pointCount, saved.totalGoalCount, saved.attemptCount, saved.winCount),
                  std::tuple(3, 1, 1, 1));
        ASSERT_THAT(saved.owedGrants, SizeIs(1));
        const OwedGrant& owed = saved.owedGrants[0];
        EXPECT_EQ(std::tie(owed.goal, owed.point, owed.winsMatch, owed.earnsChest), std::tuple(1, 3, true, true));
        // The amount is fixed when the grant is saved, before anything is sent.
        EXPECT_THAT(owed.coin, AllOf(Ge(40), Le(60)));
    };
    clerk->Settle(OnlineWin("room/7/1"));
    EXPECT_THAT(sent, SizeIs(6));
    EXPECT_THAT(Saved().owedGrants, IsEmpty());
}

TEST_F(ResultsClerkTest, AMatchSettledBeforeInThisRunAnEarlierOneOrAnEarlierVersionPaysNothingMore) {
    EXPECT_TRUE(clerk->Settle(OnlineWin("room/7/1")).coins);
    // This key in the settings also marks a match as settled: room/8/1 is refused below although
    // the clerk has never seen it.
    settings.SetString("Korvalen_SettledMatch", "room/8/1");
    sent.clear();
    EXPECT_FALSE(clerk->Settle(OnlineWin("room/7/1")).coins);
    // Loading from disk stands for a restart, so the next refusal comes from what was saved.
    profile.LoadGameData();
    EXPECT_FALSE(clerk->Settle(OnlineWin("room/7/1")).coins);
    EXPECT_FALSE(clerk->Settle(OnlineWin("room/8/1")).coins);
    EXPECT_THAT(sent, IsEmpty());
    // One attempt and 3 points are those of the first win alone.
    EXPECT_EQ(std::tie(profile.playerData.attemptCount, profile.playerData.pointCount), std::tuple(1, 3));
}

TEST_F(ResultsClerkTest, AMatchSettledBeforeTheProfileWasSetAsideAsDamagedPaysNothingMore) {
    EXPECT_TRUE(clerk->Settle(OnlineWin("room/7/1")).coins);
    // The file that named the settled match is overwritten, so the refusal below has to rest on a
    // record kept elsewhere.
    WriteFileAtomically(profile.filePath, "rubbish");
    profile.LoadGameData();
    sent.clear();
    EXPECT_FALSE(clerk->Settle(OnlineWin("room/7/1")).coins);
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(ResultsClerkTest, AMatchWhoseSettlementCannotBeSavedPaysNothingUntilASaveHoldsIt) {
    // A folder where the next profile is drafted fails every save, as a full disk does.
    const Path draft = Path(profile.filePath) += ".new";
    std::filesystem::create_directory(draft);
    clerk->Settle(OnlineWin("room/7/1"));
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_EQ(Saved().settledMatchID, "");
    // As a reconnection's login or a bought gem pack does: a grant that only memory holds is not yet owed.
    backend->PayOwedGrants();
    EXPECT_THAT(sent, IsEmpty());

    std::filesystem::remove(draft);
    // With the folder gone the settlement reaches the disk, and the same call that sent nothing
    // before now sends all six entries.
    EXPECT_TRUE(profile.SaveData());
    backend->PayOwedGrants();
    EXPECT_THAT(sent, SizeIs(6));
    // The delayed payment counts as the settlement, so settling the match again pays nothing.
    EXPECT_FALSE(clerk->Settle(OnlineWin("room/7/1")).coins);
}

}  // namespace
}  // namespace korvalen
