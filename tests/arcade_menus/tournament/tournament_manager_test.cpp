/*
 * Tests the daily tournament from its start to its renewal: five rounds, one second chance after a
 * loss, a bonus for winning them all, and a countdown to the next tournament. The fixture waits
 * until the manager is ready, then plays rounds through the menu and sets the score itself. State
 * lives in the profile's tournament data, which tests may change before they call Init to have the
 * manager read it again. Time comes from a simulated clock, so a day can pass within a test.
 */
#include "arcade_menus/tournament/tournament_manager.h"

#include <algorithm>

#include "arcade/match/rocket_manager.h"
#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menus_fixture.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::arcade {

namespace {

struct Tournament : MenusScene, testing::Test {
    Tournament() {
        // EXPECT is used because a fatal gtest assertion returns from its function, which a
        // constructor does not allow.
        EXPECT_TRUE(RunUntil([&] { return IsReady(); }, 5));
    }

    static TournamentManager& Cup() { return *TournamentManager::Instance(); }
    // A reference into the profile, so a change made through it is what the manager finds at its
    // next Init.
    CurrentTournamentData& Today() { return profile.GetCurrentTournamentData(); }

    // Ready means that the manager has reached its update state, the way in is open and the end
    // lies ahead. A missing end time is read as a default DateTime, which is not later than now.
    bool IsReady() {
        return Cup().check == TournamentManager::TournamentCheck::update &&
               Cup().tournamentEnterButton->IsInteractable() &&
               profile.GetCurrentTournamentEndTime().value_or(DateTime{}) > clock.UtcNow();
    }

    // After a round the menu comes back with the tournament's canvas open.
    void OpenCup() {
        // Tapped only when the canvas is closed, since after a round it is already open.
        if (!IsOpen(Menu().tournamentCanvas)) Tap("tournamentEnterButton");
    }

    // A round from the main menu, and its end as the end-of-match screen scores it.
    void PlayRound(bool isWon) {
        // Play waits while the season's bar moves on after the last match, and the season that this ends opens its
        // pass over the main menu.
        ASSERT_TRUE(RunUntil([] { return Cup().tournamentPlayButton->IsInteractable(); }, 5));
        if (IsOpen(Menu().seasonPassPop)) {
            ASSERT_TRUE(RunUntil([&] { return IsVisible("seasonPassCollectButton"); }, 5));
            Tap("seasonPassCollectButton");
        }
        OpenCup();
        Tap("tournamentPlayButton");
        ASSERT_FALSE(IsOpen(Menu().tournamentCanvas));
        ASSERT_TRUE(Reaches(GameState::inGame, 10));
        // The goals are set just before the match ends, giving 1:0 or 0:1; EndMatch scores the
        // round, and Continue then leaves the end screen.
        RocketManager::Instance()->awayGoals = isWon ? 0 : 1;
        RocketManager::Instance()->homeGoals = isWon ? 1 : 0;
        Game().EndMatch();
        Game().Continue();
        RunFor(0.2F);
    }

    void StartOver(const std::string& endTime) {
        // Written before Init, which decides from the end time whether the stored tournament still
        // runs.
        Today().endTime = endTime;
        Cup().Init();
    }
};

TEST_F(Tournament, AnEndTimeThatCannotBeReadStartsANewTournamentADayFromNow) {
    for (const std::string endTime : {"", "next tuesday", "2026-13-40 25:00:00"}) {
        // Starts from a lost run in round 2 with its second chance spent, so that each field
        // checked below has something to be reset from.
        profile.SetTournamentData({.played = true, .hasSecondChance = false, .round = 2});
        const DateTime now = clock.UtcNow();
        StartOver(endTime);
        ASSERT_TRUE(RunUntil([&] { return IsReady(); }, 5)) << endTime;
        // One day is 86,400 seconds. The five seconds of tolerance match the time that the wait
        // above may take.
        EXPECT_NEAR(profile.GetCurrentTournamentEndTime()->SecondsSince(now), 86'400, 5) << endTime;
        EXPECT_EQ(Today().round, CurrentTournamentData::kFirstRound);
        EXPECT_FALSE(Today().played);
        EXPECT_TRUE(Today().hasSecondChance);
    }
}

TEST_F(Tournament, TheBracketMarksTheRoundsWonTheRoundToPlayAndLocksTheRest) {
    // Indexed both by the stored round and by the cell, so the two share one order, with the final
    // at 0.
    const char* headers[] = {"Final", "Semi-final", "Quarter-final", "Round 2", "Round 1"};
    OpenCup();
    for (int stored = 4; stored >= 0; --stored) {
        profile.SetTournamentData({.round = stored});
        Cup().Init();
        // The stored number counts down to the final, while the manager's enum counts up from the
        // first round: 4 is stored for round 1, which is value 0.
        EXPECT_EQ(Cup().round, static_cast<TournamentManager::Round>(4 - stored));
        EXPECT_EQ(Cup().buttonText->GetText(), headers[stored]);
        for (int index = 0; index < 5; ++index) {
            const RoundCell& cell = Cup().roundCells[index];
            SCOPED_TRACE(testing::Message() << "round " << stored << ", cell " << index);
            EXPECT_EQ(cell.header->GetText(), headers[index]);
            // With round 2 stored, cells 0 and 1 are locked, cell 2 is open and coloured as
            // current, and cells 3 and 4 are won: marked, but blocked from being played again.
            EXPECT_EQ(cell.lockObject->IsActiveInHierarchy(), index < stored);
            EXPECT_EQ(cell.blocker->IsActiveInHierarchy(), index != stored);
            EXPECT_EQ(cell.currentIndicator->Object().IsActiveInHierarchy(), index >= stored);
            EXPECT_EQ(cell.background->GetColor(), index == stored ? Cup().currentColor : Cup().defaultColor);
        }
    }
}

TEST_F(Tournament, FiveWinsPayTheBonusIntoTheCoinsOnce) {
    for (int won = 0; won < 5; ++won) PlayRound(true);
    EXPECT_TRUE(Today().ended);
    OpenCup();
    EXPECT_FALSE(IsVisible("tournamentPlayButton"));

    // Read after the rounds, so that the difference is the bonus alone.
    const int coins = profile.GetCoinCount();
    Tap("tournamentCollectBonusButton");
    const int paid = profile.GetCoinCount() - coins;
    // The amount is chosen among several, so the test asks that it be one of the possible sums.
    EXPECT_TRUE(std::ranges::count(Cup().possibleCoinsArrray, paid) == 1) << paid;
    EXPECT_TRUE(Today().bonusCollected);
    EXPECT_TRUE(IsOpen(Menu().tournamentRewardPopUp));
    EXPECT_EQ(Menu().tournamentRewardCoinText->GetText(), "<color=yellow>+" + std::to_string(paid) + "</color>");
    EXPECT_FALSE(IsVisible("tournamentCollectBonusButton"));

    // Nothing brings the button back, and nothing pays twice.
    Tap("tournamentRewardOkButton");
    Cup().Init();
    EXPECT_FALSE(IsVisible("tournamentCollectBonusButton"));
    // The button is gone, so its handler is called directly to show that the payment itself is
    // guarded by more than a hidden button.
    Menu().OnTournamentCollectButtonPressed();
    EXPECT_EQ(profile.GetCoinCount(), coins + paid);
    RunFrame();
    EXPECT_TRUE(IsVisible("tournamentCanvasStatusText"));
}

TEST_F(Tournament, ALossEndsTheRunAndTheSecondChanceRestartsItOnlyOnce) {
    // The second chance is offered to a player who has this purchase.
    profile.playerData.hasPurchasedRemoveAds = true;
    // A win comes first, so that the loss falls in a later round and the return to round 1 can be
    // seen.
    PlayRound(true);
    PlayRound(false);
    EXPECT_TRUE(Today().played);
    OpenCup();
    EXPECT_FALSE(IsVisible("tournamentPlayButton"));
    EXPECT_FALSE(IsVisible("knockedOutNotice"));

    const int participated = profile.GetTournamentData().participated;
    Tap("tournamentNoAdsRewardButton");
    EXPECT_EQ(Today().round, CurrentTournamentData::kFirstRound);
    EXPECT_FALSE(Today().played);
    EXPECT_FALSE(Today().hasSecondChance);
    EXPECT_TRUE(Today().participated);
    // The second chance goes on with the same tournament, so the total of tournaments entered must
    // not grow.
    EXPECT_EQ(profile.GetTournamentData().participated, participated);
    EXPECT_FALSE(IsVisible("tournamentNoAdsRewardButton"));
    EXPECT_EQ(Cup().buttonText->GetText(), "Round 1");

    PlayRound(false);
    OpenCup();
    RunFrame();
    EXPECT_FALSE(IsVisible("tournamentPlayButton"));
    EXPECT_FALSE(IsVisible("tournamentNoAdsRewardButton"));
    EXPECT_FALSE(IsVisible("tournamentCollectBonusButton"));
    EXPECT_TRUE(IsVisible("knockedOutNotice"));
    EXPECT_TRUE(inspector.FindText("Knocked out for today").point);
    EXPECT_TRUE(inspector.FindText("Next tournament in : " + Cup().display).point);
    // The status text may be absent; if it is there, it must read as ended.
    EXPECT_EQ(Cup().statusText ? Cup().statusText->GetText() : "Ended", "Ended");
}

TEST_F(Tournament, WithoutThePremiumALossOffersNoSecondChanceAndSaysThePlayerIsOut) {
    OpenCup();
    EXPECT_FALSE(IsVisible("knockedOutNotice"));
    EXPECT_EQ(Cup().tournamentRewardText->GetText(), "Reward: <color=yellow>1500-2000</color>");
    PlayRound(false);
    OpenCup();
    // The chance itself is unspent, but without the purchase its button is not shown, and the
    // player is told at once that he is out.
    EXPECT_TRUE(Today().hasSecondChance);
    EXPECT_FALSE(IsVisible("tournamentNoAdsRewardButton"));
    EXPECT_FALSE(IsVisible("tournamentPlayButton"));
    EXPECT_TRUE(IsVisible("knockedOutNotice"));
}

TEST_F(Tournament, TheCountdownLeavesOutWholeDays) {
    // A quarter of a second into a whole one, since the end is saved in whole seconds.
    const int64_t intoSecond = clock.UtcNow().ticks % DateTime::kTicksPerSecond;
    // A clock 0.6 into a second moves on by 0.65 and lands at 0.25. The saved end loses that
    // quarter, leaving two days, three hours and about 0.75 seconds, so the frame below cannot tip
    // the display to 02:59:59.
    clock.Advance(1.25 - static_cast<double>(intoSecond) / DateTime::kTicksPerSecond);
    StartOver(clock.UtcNow().AddDays(2).AddSeconds(3 * 3600 + 1).ToString());
    RunFrame();
    EXPECT_EQ(Cup().tournamentCanvasTimerText->GetText(), "03:00:00");
    EXPECT_EQ(Cup().tournamentCountDownText ? Cup().tournamentCountDownText->GetText() : "Ends", "Ends");
}

TEST_F(Tournament, AfterItsEndTheNextTournamentStartsADayLaterAsOftenAsItTakes) {
    // Leaves the old tournament played and entered, so the first renewal has both marks to clear.
    PlayRound(false);
    for (const double daysAway : {0.0, 2.5}) {
        // Sent through text and back, so that it has the whole seconds of the saved end and can be
        // compared exactly.
        const DateTime end = *DateTime::Parse(clock.UtcNow().AddSeconds(10).ToString());
        StartOver(end.ToString());
        clock.Advance(10 + daysAway * 86'400);
        ASSERT_TRUE(RunUntil([&] { return IsReady(); }, 10)) << daysAway;
        // Ends move on in whole days until one lies ahead: 2.5 days after the old end, the new one
        // is three days after it; right at the end, it is one day.
        EXPECT_EQ(*profile.GetCurrentTournamentEndTime(), end.AddDays(1 + std::floor(daysAway)));
        EXPECT_EQ(Today().round, CurrentTournamentData::kFirstRound);
        EXPECT_FALSE(Today().played);
        EXPECT_FALSE(Today().participated);
        EXPECT_TRUE(Cup().tournamentEnterButton->IsInteractable());
    }
}

}  // namespace

}  // namespace korvalen::arcade
