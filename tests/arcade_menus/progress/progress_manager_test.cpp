/*
 * Checks what the end of a match does to experience, level, difficulty, the promotion of the next
 * car, the rating prompt and the tournament. SetEndGameProgress takes the win, the goals and the
 * tie, works out the new totals and stores them at once. SetProgress brings the manager back in
 * line with the profile, and SaveProgress, run on leaving the end screen, must not count the match
 * again. Most tests set the manager's fields directly to start from a chosen total, while one
 * plays real matches against the shipped store.
 */
#include "arcade_menus/progress/progress_manager.h"

#include <algorithm>
#include <optional>

#include "arcade/store/spinner_market_list.h"
#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menus_fixture.h"
#include "arcade_menus/seasons/seasons_manager.h"
#include "arcade_menus/tournament/tournament_manager.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::arcade {

namespace {

struct ProgressTest : MenusScene, testing::Test {
    ProgressTest() { Menu().listingPage = "https://korvalen.example/store"; }

    static ProgressManager& Progress() { return *ProgressManager::Instance(); }
    static std::string Promotion() { return Menu().endPanelCarPromoText->GetText(); }
    static std::string Announcement(int wins) {
        return "Win " + std::to_string(wins) + " more matches to unlock new car";
    }
};

// A win gives 5 and the goal 2, so 18 + 7 = 25. The first level takes 20 and leaves 5 towards the
// next, which needs 30.
TEST_F(ProgressTest, AWinWithAGoalCarriesTheLeftoverIntoTheNextLevel) {
    Progress().playerEXP = 18;
    Progress().SetEndGameProgress(1, 1, 0);
    EXPECT_EQ(Progress().playerLevel, 2);
    EXPECT_EQ(Progress().playerEXP, 5);
    EXPECT_EQ(Progress().nextLevelEXPReq, 30);
    EXPECT_EQ(Progress().totalEXPEarned, 7);
}

// A loss still gives 1, so 40 becomes 41. The level takes 20, and the remaining 21 are kept, not
// cut back.
TEST_F(ProgressTest, OneLevelAtMostAMatchKeepsAllThatIsLeft) {
    Progress().playerEXP = 40;
    Progress().SetEndGameProgress(0, 0, 0);
    EXPECT_EQ(Progress().playerLevel, 2);
    EXPECT_EQ(Progress().playerEXP, 21);
}

// The draw gives 1 and its two goals 2 each, 5 in all. Difficulty drops by 5, as after a loss.
TEST_F(ProgressTest, ADrawEarnsLikeALossAndCostsDifficulty) {
    Progress().difficultyEXP = 30;
    Progress().SetEndGameProgress(0, 2, 1);
    EXPECT_EQ(Progress().playerEXP, 5);
    EXPECT_EQ(Progress().difficultyEXP, 25);
    EXPECT_EQ(Progress().difficultyLevel, 2);
    EXPECT_TRUE(Progress().tie);
    EXPECT_FALSE(Progress().win);
    EXPECT_EQ(Progress().goalScoredInOneGame, 2);
}

TEST_F(ProgressTest, DifficultyStaysBetweenNothingAndTheLastThreshold) {
    // A win adds 10 and a loss takes 5, held between 0 and 140: 3 - 5 stops at 0, and 135 + 10
    // stops at 140.
    const struct {
        int before, win, after, level;
    } cases[] = {{0, 0, 0, 1}, {3, 0, 0, 1}, {15, 1, 25, 2}, {110, 1, 120, 7}, {135, 1, 140, 7}, {140, 1, 140, 7}};
    for (const auto& [before, win, after, level] : cases) {
        Progress().difficultyEXP = before;
        Progress().SetEndGameProgress(win, 0, 0);
        EXPECT_EQ(Progress().difficultyEXP, after) << before;
        EXPECT_EQ(Progress().difficultyLevel, level) << before;
    }
}

// The shipped cars for wins come at 10 and 20. The match's own win is counted before the text is
// chosen: 9 and a win reaches 10 and announces the unlock, while 13 and a loss leaves 20 - 13 = 7.
TEST_F(ProgressTest, ThePromotionCountsTheWinsToTheNextCar) {
    const struct {
        int wins;
        bool won;
        const char* text;
    } cases[] = {{0, false, "Win 10 more matches to unlock new car"},
                 {0, true, "Win 9 more matches to unlock new car"},
                 {9, true, "New Car Unlocked!"},
                 {19, true, "New Car Unlocked!"},
                 {13, false, "Win 7 more matches to unlock new car"},
                 {20, false, "New Cars are coming soon!"},
                 {20, true, "New Cars are coming soon!"}};
    for (const auto& [wins, won, text] : cases) {
        Progress().totalWinCount = wins;
        Progress().SetEndGameProgress(won ? 1 : 0, 0, 0);
        EXPECT_EQ(Promotion(), text) << wins << won;
    }
}

// A car that unlocks otherwise than for wins would come while the end screen still counts the wins to the next; only a
// season's prize may, which its pass announces.
TEST_F(ProgressTest, EveryShippedCarIsForWinsOrASeasonsPrize) {
    for (const SpinnerProduct& car : Game().markets.spinnerMarketList.products) {
        // A car that needs nothing is there from the start, so no announcement concerns it.
        if (car.need == 0) continue;
        EXPECT_EQ(car.costType, CostType::challenge) << car.storeID;
        if (car.challengeType != ChallengeType::win) {
            EXPECT_EQ(car.challengeType, ChallengeType::season) << car.storeID;
            // For a season's car `need` is the number of the season. Addresses are compared, so
            // the season must point at this very entry of the market.
            EXPECT_EQ(SeasonsManager::SeasonProduct(car.need), &car) << car.storeID;
        }
    }
}

// Whatever the end screen says of the next car, a car for wins of the shipped store must bear out.
TEST_F(ProgressTest, EveryShippedCarForWinsUnlocksOnTheWinThatThePromotionAnnounces) {
    // Keeps the rating prompt from opening during the many wins below.
    profile.SetIsRated(true);
    std::vector<const SpinnerProduct*> carsForWins;
    for (const SpinnerProduct& car : Game().markets.spinnerMarketList.products) {
        if (car.costType == CostType::challenge && car.challengeType == ChallengeType::win) carsForWins.push_back(&car);
    }
    ASSERT_FALSE(carsForWins.empty());
    // The smallest requirement still above `wins`, or nothing when no car is left. With cars at 10
    // and 20, 9 wins give 10, 10 wins give 20, and 20 give nothing.
    const auto nextTarget = [&](int wins) {
        std::optional<int> next;
        for (const SpinnerProduct* car : carsForWins) {
            if (car->need > wins && (!next || car->need < *next)) next = car->need;
        }
        return next;
    };
    const auto lockedCars = [&] {
        return std::ranges::count_if(
            carsForWins, [&](const SpinnerProduct* car) { return profile.GetSpinnerSKULockedData(car->storeID); });
    };
    const std::string kComingSoon = "New Cars are coming soon!";

    for (int wins = 0; Promotion() != kComingSoon; ++wins) {
        // Ends the test if the closing text never comes, which would otherwise loop for ever.
        ASSERT_LE(wins, 1000);
        // A loss, scored and forgotten, names the same next car.
        Progress().SetEndGameProgress(0, 0, 0);
        const std::optional<int> next = nextTarget(wins);
        EXPECT_EQ(Promotion(), next ? Announcement(*next - wins) : kComingSoon) << wins;
        Progress().SetProgress();

        // Compares the locked cars before and after a real win, so the unlocking itself is checked
        // against the words on the end screen.
        const auto lockedBefore = lockedCars();
        PlayTo(1, 0);
        Game().Continue();
        const bool unlocked = lockedCars() < lockedBefore;
        if (Promotion() == kComingSoon) {
            // The win that unlocks the last car still says "New Car Unlocked!", so the closing
            // text may come only when no target was left even before this win.
            EXPECT_EQ(nextTarget(wins), std::nullopt) << wins;
            EXPECT_FALSE(unlocked) << wins;
        } else if (unlocked) {
            EXPECT_EQ(Promotion(), "New Car Unlocked!") << wins + 1;
        } else {
            // `wins` does not yet include the match just won, hence the extra 1: from 12 wins with
            // the next car at 20, the text must say 7. If no target is left, value_or gives a
            // negative count, which fails the comparison instead of reading an empty optional.
            EXPECT_EQ(Promotion(), Announcement(nextTarget(wins + 1).value_or(0) - wins - 1)) << wins + 1;
        }
    }
    EXPECT_EQ(lockedCars(), 0);
}

TEST_F(ProgressTest, TheRatingPromptFollowsTheFirstFifthAndEveryFifteenthWin) {
    std::vector<int> prompted;
    for (int win = 1; win <= 46; ++win) {
        // Cleared before each match, so that a profile marked as rated earlier in the loop cannot
        // hide a later prompt.
        profile.SetIsRated(false);
        Progress().SetEndGameProgress(1, 0, 0);
        if (IsOpen(Menu().rateUsCanvas)) prompted.push_back(win);
        Menu().CloseRateUsPanel();
        profile.SetIsRated(false);
        // A loss leaves the win total where it was, for instance at 15, and must not ask again for
        // the same number.
        Progress().SetEndGameProgress(0, 0, 0);
        EXPECT_FALSE(IsOpen(Menu().rateUsCanvas)) << win;
    }
    EXPECT_EQ(prompted, (std::vector<int>{1, 5, 15, 30, 45}));
}

TEST_F(ProgressTest, ARatedProfileIsNeverAskedAgain) {
    profile.SetIsRated(true);
    Progress().SetEndGameProgress(1, 0, 0);
    EXPECT_FALSE(IsOpen(Menu().rateUsCanvas));
}

// Kept as the match ends: closing the game on the end screen loses nothing.
TEST_F(ProgressTest, TheLevelAndEveryTotalSurviveARestartFromTheEndScreen) {
    Progress().playerEXP = 18;
    Progress().SetEndGameProgress(1, 1, 0);

    // Wipes the manager's own values, so what is checked below can only have come from the stored
    // profile.
    Progress().playerLevel = 1;
    Progress().playerEXP = 0;
    profile.LoadGameData();
    Progress().SetProgress();
    EXPECT_EQ(Progress().playerLevel, 2);
    EXPECT_EQ(Progress().playerEXP, 5);
    EXPECT_EQ(Progress().nextLevelEXPReq, 30);
    EXPECT_EQ(Progress().totalEXPEarned, 7);
    EXPECT_EQ(Progress().difficultyEXP, 10);
    EXPECT_EQ(Progress().totalWinCount, 1);
    EXPECT_EQ(Progress().totalGoalCount, 1);
    EXPECT_EQ(Progress().totalAttemptCount, 1);
}

TEST_F(ProgressTest, ATournamentWinMovesTheRoundOnAndTheFinalEndsItAsTheMatchEnds) {
    TournamentManager::Instance()->isTournamentMatch = true;
    // Rounds count down to the final at 0: winning round 4 leads to 3, while winning round 0 stays
    // at 0 and ends the tournament.
    for (const auto& [round, next, ended] : {std::tuple{4, 3, false}, {0, 0, true}}) {
        profile.SetTournamentData({.round = round, .ended = false});
        Progress().SetEndGameProgress(1, 0, 0);
        // Reloads from storage, which shows that the result was saved by the end of the match and
        // not just held in memory.
        profile.LoadGameData();
        EXPECT_EQ(profile.GetCurrentTournamentData().round, next);
        EXPECT_EQ(profile.GetCurrentTournamentData().ended, ended);

        // Leaving the end screen moves it on no further.
        Progress().SaveProgress();
        EXPECT_EQ(profile.GetCurrentTournamentData().round, next);
    }
}

TEST_F(ProgressTest, ATournamentMatchNotWonIsPlayedOutAsTheMatchEndsEvenAsADraw) {
    TournamentManager::Instance()->isTournamentMatch = true;
    // A draw is no win in a tournament: either way the match is marked as played and the round
    // stays at 3.
    for (const int tie : {0, 1}) {
        profile.SetTournamentData({.played = false, .round = 3});
        Progress().SetEndGameProgress(0, 0, tie);
        profile.LoadGameData();
        EXPECT_TRUE(profile.GetCurrentTournamentData().played) << tie;
        EXPECT_EQ(profile.GetCurrentTournamentData().round, 3) << tie;
    }
}

TEST_F(ProgressTest, AnOrdinaryMatchLeavesTheTournamentAlone) {
    profile.SetTournamentData({.played = false, .round = 3});
    Progress().SetEndGameProgress(0, 0, 0);
    Progress().SaveProgress();
    EXPECT_FALSE(profile.GetCurrentTournamentData().played);
}

TEST_F(ProgressTest, AMatchStartPermitsARevive) {
    // Set to false first, so that the true below must come from BeginMatch. Its argument decides
    // whether the match belongs to the tournament, and passing false clears the mark of an earlier
    // one.
    Progress().canReviveInGame = false;
    Progress().BeginMatch(true);
    EXPECT_TRUE(Progress().canReviveInGame);
    EXPECT_TRUE(TournamentManager::Instance()->isTournamentMatch);
    Progress().BeginMatch(false);
    EXPECT_FALSE(TournamentManager::Instance()->isTournamentMatch);
}

}  // namespace

}  // namespace korvalen::arcade
