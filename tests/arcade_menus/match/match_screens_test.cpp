/*
 * Drives the screens around a match and checks what the player sees: clock, count down, score,
 * goal panel, end board, revive offer and rating prompt. Some tests call the menu directly, while
 * others start a match with KickOff or play one to its end with PlayTo and then press buttons with
 * Tap. Settings and profile are filled in before the match ends, because the end board chooses its
 * buttons from them. Tweens advance only through RunFor or RunUntil, so a value read straight
 * after a call shows where an animation starts, and one read later shows where it has got to.
 */
#include "arcade_menus/match/match_screens.h"

#include <cmath>

#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menus_fixture.h"
#include "arcade_menus/progress/progress_manager.h"
#include "arcade_menus/seasons/seasons_manager.h"
#include "client/gui/kit/theme.h"
#include "engine/camera/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::arcade {

namespace {

constexpr char kListingPage[] = "https://korvalen.example/store";

struct MatchScreensTest : MenusScene, testing::Test {
    static std::string TextOf(const Handle<ui::Text>& text) { return text->GetText(); }
    // An empty handle counts as not shown, and so does an active object under an inactive parent.
    static bool IsShown(const Handle<SceneObject>& object) { return object && object->IsActiveInHierarchy(); }
    // at() throws for an index outside the team, so a wrong team size fails the test instead of
    // reading past the end.
    static RocketCar& Car(const Team& team, size_t index) { return *team.cars.at(index); }

    // Where a colour tween ended.
    static bool IsAbout(const Color& shown, const Color& color) {
        // Tweened channels can end a rounding error away from their target, which an exact
        // comparison would reject.
        constexpr float kTolerance = 1e-4F;
        return std::abs(shown.r - color.r) < kTolerance && std::abs(shown.g - color.g) < kTolerance &&
               std::abs(shown.b - color.b) < kTolerance && std::abs(shown.a - color.a) < kTolerance;
    }

    // Counts matches from 0, so 0 is the first of the five and 2 is the third. The season is set
    // before PlayTo, since the board that opens at the end depends on it.
    void LoseInSeasonMatch(int currentMatch) {
        profile.GetPlayerSeasonInfo().maxMatches = 5;
        profile.GetPlayerSeasonInfo().currentMatch = currentMatch;
        PlayTo(0, 1);
    }
};

TEST_F(MatchScreensTest, TheClockShowsMinutesAndTurnsRedForTheLastSeconds) {
    // The values sit on both sides of the limits: 60 rolls over into a minute, 10 is still white
    // and 9 is the first red second.
    const struct {
        int seconds;
        const char* shown;
        Color color;
    } cases[] = {{75, "01:15", kWhite},
                 {60, "01:00", kWhite},
                 {10, "00:10", kWhite},
                 {9, "00:09", theme::kCancel},
                 {0, "00:00", theme::kCancel}};
    for (const auto& [seconds, shown, color] : cases) {
        Menu().SetGameTimer(seconds);
        EXPECT_EQ(TextOf(Menu().inGameTimerText), shown) << seconds;
        EXPECT_EQ(Menu().inGameTimerText->GetColor(), color) << seconds;
    }
}

TEST_F(MatchScreensTest, TheLastSecondsPopTheClockOncePerSecond) {
    Menu().SetGameTimer(9);
    RunFor(0.02F);
    // The pop starts below full size and grows back to 1.
    EXPECT_LT(Menu().inGameTimerText->Object().LocalScale().x, 1);
    RunFor(0.6F);
    EXPECT_FLOAT_EQ(Menu().inGameTimerText->Object().LocalScale().x, 1);
    // The same second again, as happens when the timer is set more than once within it. A
    // restarted pop would be below 1 after 0.02 seconds, as it was above.
    Menu().SetGameTimer(9);
    RunFor(0.02F);
    EXPECT_FLOAT_EQ(Menu().inGameTimerText->Object().LocalScale().x, 1);
}

TEST_F(MatchScreensTest, TheCountDownPopsEachNumberAndEndsOnGo) {
    Menu().SetCountDown(3);
    RunFor(0.6F);
    EXPECT_EQ(TextOf(Menu().countDownText), "3");
    // A number comes to rest at 1.35 and not at 1.
    EXPECT_NEAR(Menu().countDownText->Object().LocalScale().x, 1.35F, 0.01F);

    // Repeating the number must not start the pop over, so the scale is still at its end value.
    Menu().SetCountDown(3);
    RunFor(0.02F);
    EXPECT_NEAR(Menu().countDownText->Object().LocalScale().x, 1.35F, 0.01F);

    Menu().SetCountDown(0);
    EXPECT_EQ(TextOf(Menu().countDownText), "Go!");
    // Read with no time in between: the new text starts from scale 1, not from the 1.35 that the
    // last number left behind, and then settles at 1.05.
    EXPECT_FLOAT_EQ(Menu().countDownText->Object().LocalScale().x, 1);
    RunFor(0.6F);
    EXPECT_NEAR(Menu().countDownText->Object().LocalScale().x, 1.05F, 0.01F);
}

TEST_F(MatchScreensTest, LargeCountsAreShortenedWithAK) {
    // Crowns are shortened from 1000 on and keep two decimals: 2500 / 1000 = 2.50.
    for (const auto& [crowns, shown] : {std::pair{999, "999"}, {1000, "1.00K"}, {2500, "2.50K"}}) {
        Menu().SetCrownCount(crowns);
        EXPECT_EQ(TextOf(Menu().crownCountText), shown);
    }
    // Goals stay whole up to 9999 and keep one decimal after that, so 12345 becomes 12.3K.
    for (const auto& [goals, shown] : {std::pair{9999, "9999"}, {10000, "10.0K"}, {12345, "12.3K"}}) {
        Menu().SetGoalCount(goals);
        EXPECT_EQ(TextOf(Menu().coinCountText), shown);
    }
}

TEST_F(MatchScreensTest, AMatchShowsItsClockScoreAndRageMeter) {
    KickOff(1, 1);
    EXPECT_TRUE(IsOpen(Menu().inGameCanvas));
    EXPECT_TRUE(IsVisible("inGameTimerText"));
    EXPECT_TRUE(IsVisible("homeScoreText"));
    EXPECT_TRUE(IsVisible("rageFiller"));
    EXPECT_FALSE(IsShown(Menu().kingDisplayerObject));
    EXPECT_EQ(Menu().homeScorePanel->GetColor(), Players().home.color);
    EXPECT_EQ(Menu().awayScorePanel->GetColor(), Players().away.color);

    // The fill is a fraction from 0 to 1.
    Menu().SetRageFill(0.5F);
    EXPECT_FLOAT_EQ(Menu().rageFiller->FillAmount(), 0.5F);
    Menu().RageAnimationPlay();
    EXPECT_EQ(Menu().rageInside->GetColor(), Menu().rageOnColor);
    RunFor(0.2F);
    EXPECT_GT(Menu().rageDisplay->LocalScale().x, 1);
    // Stopping resets colour and size at once. The check after another 0.2 seconds shows that no
    // leftover tween goes on scaling the meter.
    Menu().RageAnimationStop();
    EXPECT_EQ(Menu().rageInside->GetColor(), Menu().rageOffColor);
    EXPECT_FLOAT_EQ(Menu().rageDisplay->LocalScale().x, 1);
    RunFor(0.2F);
    EXPECT_FLOAT_EQ(Menu().rageDisplay->LocalScale().x, 1);
}

TEST_F(MatchScreensTest, ExperienceRisesAsAPlusAboveThePlayersCarAndFadesAway) {
    KickOff(2, 2);
    SceneObject& canvas = Menu().inGameCanvas->Object();
    // Searches the canvas anew on each call, because popups are added and removed while the test
    // runs. Only direct children with this name count.
    const auto popups = [&] {
        std::vector<ui::Text*> found;
        for (const auto& child : canvas.Children()) {
            if (child->Name() == "plusOne") found.push_back(child->Get<ui::Text>());
        }
        return found;
    };

    // A car that is not the player's gains experience without a popup.
    Car(Players().away, 0).UpdateExp(4);
    EXPECT_TRUE(popups().empty());

    Player().UpdateExp(3);
    ASSERT_EQ(popups().size(), 1U);
    // Valid only as long as the popup lives, so it is last used before the wait for the popups to
    // disappear.
    ui::Text& popup = *popups().front();
    EXPECT_EQ(popup.GetText(), "+3");
    EXPECT_EQ(Player().experience, 3);
    // The view needs the width to height ratio of the screen, and the result is a fraction of the
    // picture. It is multiplied by the pixel size below to compare it with the popup's place.
    const Vec3 car =
        Camera::Current(scene)->GetView(screen.pixels.x / screen.pixels.y).WorldToPicture(Player().Object().Position());
    const ui::Rect& rect = ui::RectOf(popup.Object());
    const Vec2 start = rect.ScreenPosition();
    EXPECT_NEAR(start.x, car.x * screen.pixels.x, 1);
    // The offset is 100 canvas units, converted to pixels so that the check holds at any canvas
    // scale.
    EXPECT_NEAR(start.y - car.y * screen.pixels.y, 100 * ui::RectOf(canvas).PixelsPerUnit(), 1);

    RunFor(0.4F);
    EXPECT_TRUE(IsVisible("plusOne"));
    EXPECT_GT(rect.ScreenPosition().y, start.y);
    EXPECT_FLOAT_EQ(popup.Alpha(), 1);
    // A second gain gets its own popup and does not change the text of the first.
    Player().UpdateExp(2);
    EXPECT_EQ(popups().size(), 2U);
    RunFor(0.4F);
    // The first popup is now 0.8 seconds old: solid at 0.4, fading here.
    EXPECT_LT(popup.Alpha(), 1);
    EXPECT_TRUE(RunUntil([&] { return popups().empty(); }, 2));
    // 3 + 2 from the player's own gains; the 4 of the other car are not in it.
    EXPECT_EQ(Player().experience, 5);
}

TEST_F(MatchScreensTest, AGoalPopsTheScorersSideAndNamesTheScorerForFourSeconds) {
    KickOff(1, 1);
    // Has to be set before the goal, as the scorer's name comes from the last car that touched the
    // ball.
    TheBall().theLastCarThatTouchedMe = Players().currentPlayer;
    Score().AddGoal(true);
    RunFor(0.05F);
    EXPECT_EQ(TextOf(Menu().homeScoreText), "1");
    EXPECT_EQ(TextOf(Menu().awayScoreText), "0");
    EXPECT_GT(Menu().homeScorePanel->Object().LocalScale().x, 1);
    // Only the side that scored pops.
    EXPECT_FLOAT_EQ(Menu().awayScorePanel->Object().LocalScale().x, 1);
    EXPECT_TRUE(IsVisible("goalPanel"));
    EXPECT_TRUE(IsVisible("goalerNameText"));
    EXPECT_EQ(TextOf(Menu().goalerNameText), "Tester");
    EXPECT_EQ(Menu().goalerPanelImage->GetColor(), Players().home.color);

    // The letters flash white and then take the side's colour.
    EXPECT_EQ(Menu().goalLetterImages.front()->GetColor(), kWhite);
    RunFor(2.5F);
    EXPECT_TRUE(IsAbout(Menu().goalLetterImages.front()->GetColor(), Players().home.color));
    EXPECT_TRUE(IsAbout(Menu().goalLettersOutlineImage->GetColor(), kWhite));
    // Brings the total to 0.05 + 2.5 + 1.6 = 4.15 seconds, just past the four that the panel
    // stays.
    RunFor(1.6F);
    EXPECT_FALSE(IsVisible("goalPanel"));
}

TEST_F(MatchScreensTest, AGoalThatNoCarTouchedNamesNoOne) {
    KickOff(1, 1);
    // Clears the last touch, so there is no car to take a name from. The panel still opens in the
    // colour of the side that got the goal.
    TheBall().theLastCarThatTouchedMe = {};
    Score().AddGoal(false);
    RunFor(0.05F);
    EXPECT_TRUE(IsVisible("goalPanel"));
    EXPECT_FALSE(IsVisible("goalerNameText"));
    EXPECT_EQ(Menu().goalerPanelImage->GetColor(), Players().away.color);
    EXPECT_EQ(TextOf(Menu().awayScoreText), "1");
}

TEST_F(MatchScreensTest, TheBoardListsOnlyTheCarsThatScoredWithTheirOwnGoals) {
    KickOff(2, 2);
    Player().goalsCount = 2;
    // The numbers fit together: home has the player's 2 goals and the away car's own goal, 3 in
    // all, and away has the player's own goal, 1.
    Player().ownGoalCount = 1;
    Car(Players().away, 1).ownGoalCount = 1;
    Score().homeGoals = 3;
    Score().awayGoals = 1;
    Game().EndMatch();
    RunFor(0.1F);

    EXPECT_EQ(Menu().homeGoalersList.size(), 1U);
    EXPECT_EQ(TextOf(Menu().homePlayerNames[0]), "Tester");
    EXPECT_EQ(TextOf(Menu().homeGoalCounts[0]), "2 (-1)");
    // The second home car did nothing, so its row stays hidden.
    EXPECT_FALSE(Menu().homePlayersPanel_Images[1]->Object().IsActiveInHierarchy());
    EXPECT_EQ(Menu().awayGoalersList.size(), 1U);
    // The second away car stands in row 0: rows are filled without gaps and do not follow the
    // index in the team. An own goal alone is enough to be listed, as "0 (-1)".
    EXPECT_EQ(TextOf(Menu().awayPlayerNames[0]), Car(Players().away, 1).name);
    EXPECT_EQ(TextOf(Menu().awayGoalCounts[0]), "0 (-1)");
    EXPECT_EQ(TextOf(Menu().homeScoreBoardText), "3");
    EXPECT_EQ(TextOf(Menu().awayScoreBoardText), "1");
    EXPECT_EQ(TextOf(Menu().homeNameText), Players().home.name);
    EXPECT_EQ(TextOf(Menu().awayNameText), Players().away.name);

    // The player's own row breathes; the others stay solid.
    RunFor(0.5F);
    EXPECT_LT(Menu().homePlayersPanel_Images[0]->Alpha(), 0.9F);
    EXPECT_FLOAT_EQ(Menu().awayPlayersPanel_Images[0]->Alpha(), 1);
}

TEST_F(MatchScreensTest, AWinShowsTheCupAndLeadsOnToTheNextMatch) {
    const int crowns = profile.GetGold();
    // Marks the game as rated beforehand. Otherwise a win opens the rating prompt over the board
    // and the button below could not be pressed.
    profile.SetIsRated(true);
    PlayTo(2, 1, 1);
    EXPECT_TRUE(IsOpen(Menu().endGameCanvas));
    EXPECT_FALSE(IsOpen(Menu().inGameCanvas));
    EXPECT_EQ(TextOf(Menu().endGameHeaderText), "You win!");
    EXPECT_TRUE(IsShown(Menu().endCupIcon));
    EXPECT_TRUE(IsShown(Menu().winAnimation));
    EXPECT_FALSE(IsShown(Menu().loseAnimation));
    EXPECT_TRUE(ProgressManager::Instance()->win);
    // Compared with the amount before the match, so the check does not depend on what the profile
    // starts with.
    EXPECT_EQ(profile.GetGold(), crowns + 2);
    EXPECT_TRUE(IsVisible("nextMatchButton"));
    EXPECT_FALSE(IsVisible("reMatchButton"));
    EXPECT_EQ(TextOf(Menu().quitText), "Home");

    Tap("nextMatchButton");
    EXPECT_FALSE(IsOpen(Menu().endGameCanvas));
    EXPECT_TRUE(Reaches(GameState::inPreGame, 2));
}

TEST_F(MatchScreensTest, ALossOffersARematchAtTheSeasonsFirstMatch) {
    LoseInSeasonMatch(0);
    EXPECT_EQ(TextOf(Menu().endGameHeaderText), "You lose!");
    EXPECT_FALSE(IsShown(Menu().endCupIcon));
    EXPECT_TRUE(IsShown(Menu().loseAnimation));
    EXPECT_FALSE(IsVisible("nextMatchButton"));
    EXPECT_FALSE(IsVisible("quitInfoText"));  // there is nothing to lose at the first node
    Tap("reMatchButton");
    EXPECT_FALSE(IsOpen(Menu().endGameCanvas));
    EXPECT_TRUE(Reaches(GameState::inPreGame, 2));
}

// The rewarded rematch would do nothing, so where it would stand there is no rematch at all.
TEST_F(MatchScreensTest, ALossThatCostsTheSeasonOffersNoRematchLaterInTheSeason) {
    // This setting makes the difference together with the later match: the first match of a season
    // still offers the rematch.
    Settings().loseSeasonProgressOn = true;
    LoseInSeasonMatch(2);
    EXPECT_FALSE(IsVisible("reMatchButton"));
    EXPECT_EQ(TextOf(Menu().quitText), "Quit");
    EXPECT_TRUE(IsVisible("quitInfoText"));
}

TEST_F(MatchScreensTest, LaterInTheSeasonTheRematchStaysWhereALossCostsNothing) {
    const struct {
        bool losesSeason;
        // A VIP keeps the rematch even where a loss costs the season, which is the second case.
        bool isVip;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& [losesSeason, isVip] : cases) {
        Settings().loseSeasonProgressOn = losesSeason;
        profile.SetIsVIP(isVip);
        LoseInSeasonMatch(2);
        EXPECT_TRUE(IsVisible("reMatchButton")) << losesSeason << isVip;
        // Leaves the board, so that the next case starts its match from the menu.
        Tap("quitButton");
    }
}

TEST_F(MatchScreensTest, ATieCountsAsALossOnlyWhenTheSettingsSaySo) {
    for (const bool losesWhenTie : {false, true}) {
        Settings().loseProgressWhenTie = losesWhenTie;
        PlayTo(1, 1);
        EXPECT_EQ(TextOf(Menu().endGameHeaderText), "Tie!");
        EXPECT_TRUE(IsShown(Menu().tieAnimation));
        EXPECT_FALSE(ProgressManager::Instance()->win);
        // The header reads "Tie!" either way and win stays false. Only this flag tells the two
        // settings apart: it is set when a tie is not counted as a loss.
        EXPECT_EQ(ProgressManager::Instance()->tie, !losesWhenTie);
        Tap("quitButton");
    }
}

TEST_F(MatchScreensTest, WinningTheSeasonsLastMatchLeadsHome) {
    Settings().seasonOn = true;
    profile.GetPlayerSeasonInfo().maxMatches = 3;
    // Counted from 0, so 2 is the last of three matches.
    profile.GetPlayerSeasonInfo().currentMatch = 2;
    // The manager can hold a season of its own. It gets the same values, so that both agree on
    // this being the last match.
    if (SeasonsManager::Instance()->seasons) *SeasonsManager::Instance()->seasons = profile.GetPlayerSeasonInfo();
    profile.SetIsRated(true);
    PlayTo(1, 0);
    EXPECT_TRUE(IsVisible("homeButton"));
    EXPECT_FALSE(IsVisible("quitButton"));
    EXPECT_FALSE(IsVisible("nextMatchButton"));
}

TEST_F(MatchScreensTest, TheFirstWinAsksForARatingOverTheBoard) {
    Menu().listingPage = kListingPage;
    PlayTo(1, 0);
    EXPECT_TRUE(IsOpen(Menu().rateUsCanvas));
    // The game counts as rated once the prompt opens, whatever the player then presses.
    EXPECT_TRUE(profile.IsRated());
    // The prompt covers the board, and Tap throws for a button that cannot be reached. The same
    // press works once the prompt is closed.
    EXPECT_THROW(Tap("nextMatchButton"), std::runtime_error);
    Tap("rateUsLaterButton");
    Tap("nextMatchButton");
}

TEST_F(MatchScreensTest, WithoutAStorePageTheRateButtonOnlyClosesThePrompt) {
    Menu().listingPage.clear();
    PlayTo(1, 0);
    // An assertion that stops the test, since the press below would throw without the open prompt.
    ASSERT_TRUE(IsOpen(Menu().rateUsCanvas));
    EXPECT_TRUE(profile.IsRated());
    Tap("rateUsButton");
    EXPECT_FALSE(IsOpen(Menu().rateUsCanvas));
    Tap("nextMatchButton");
}

TEST_F(MatchScreensTest, QuittingTheBoardReturnsToTheMenuAndSavesTheMatch) {
    profile.SetIsRated(true);
    PlayTo(3, 0, 3);
    Tap("quitButton");
    EXPECT_FALSE(IsOpen(Menu().endGameCanvas));
    EXPECT_EQ(Game().gameState, GameState::inMenu);
    EXPECT_TRUE(IsOpen(Menu().menuCanvas));
    // The three goals of the match are now in the profile's total, which the menu's counter shows
    // too. The score display is back at 0 for the next match.
    EXPECT_EQ(profile.GetTotalGoalCount(), 3);
    EXPECT_EQ(TextOf(Menu().coinCountText), "3");
    EXPECT_EQ(TextOf(Menu().homeScoreText), "0");
}

TEST_F(MatchScreensTest, TheReviveOfferRunsOutIntoTheKnockOut) {
    KickOff(1, 1);
    // The last argument chooses the button: false offers the one for watching, true the one
    // without ads.
    Menu().OpenReviveCanvas("Rex", 3, false);
    EXPECT_TRUE(IsVisible("reviveWatchLaterButton"));
    EXPECT_FALSE(IsVisible("reviveNoadsButton"));
    // Nobody answers for 3.2 seconds. The offer then closes itself together with the match screen
    // and hands the name and rank on to the knock-out screen.
    RunFor(3.2F);
    EXPECT_FALSE(IsOpen(Menu().reviveCanvas));
    EXPECT_FALSE(IsOpen(Menu().inGameCanvas));
    EXPECT_TRUE(IsOpen(Menu().playerDiesInstantCanvas));
    EXPECT_EQ(TextOf(Menu().playerDiesInstantHeader), "Knocked out by Rex");
    EXPECT_EQ(TextOf(Menu().playerDiesInstantRankText), "Rank : 3");
    Tap("playerDiesOkButton");
    EXPECT_FALSE(IsOpen(Menu().playerDiesInstantCanvas));
    // The match ends with the OK button, not when the offer runs out.
    EXPECT_EQ(Game().gameState, GameState::endGame);
}

TEST_F(MatchScreensTest, ReviveSpendsTheRevive) {
    KickOff(1, 1);
    Menu().OpenReviveCanvas("Rex", 2, true);
    Tap("reviveNoadsButton");
    EXPECT_FALSE(IsOpen(Menu().reviveCanvas));
    // The flag is cleared, so the revive is used up for this match.
    EXPECT_FALSE(ProgressManager::Instance()->canReviveInGame);
    // Longer than the offer takes to run out, which shows that accepting it also stops its
    // countdown.
    RunFor(3.5F);
    EXPECT_FALSE(IsOpen(Menu().playerDiesInstantCanvas));
}

TEST_F(MatchScreensTest, TheRatePromptComesOnceAndClosesItself) {
    Menu().listingPage = kListingPage;
    Menu().OpenRateUsPanel();
    EXPECT_TRUE(profile.IsRated());
    EXPECT_TRUE(IsOpen(Menu().rateUsCanvas));
    EXPECT_TRUE(IsVisible("rateUsButton"));
    Tap("rateUsLaterButton");
    EXPECT_FALSE(IsOpen(Menu().rateUsCanvas));
}

TEST_F(MatchScreensTest, TheDisqualificationSaysSoUntilDismissed) {
    Menu().OpenDisqualifyPanel();
    EXPECT_TRUE(IsOpen(Menu().disqualifyCanvas));
    Tap("disqualifyOkButton");
    EXPECT_FALSE(IsOpen(Menu().disqualifyCanvas));
}

TEST_F(MatchScreensTest, TheDoubleCoinNoteSlidesInAndOutAndCanComeAgain) {
    // Taken before the first opening, as the place that the panel has to return to after each
    // round.
    const float rest = ui::RectOf(*Menu().doubleCoinPanel).AnchoredPosition().x;
    for (int time = 0; time < 2; ++time) {
        Menu().OpenDoubleCoinInfoPanel(50);
        EXPECT_EQ(TextOf(Menu().doubleCoinPanelText), "<color=yellow>+50</color> coins!");
        RunFor(0.6F);
        EXPECT_TRUE(IsVisible("doubleCoinPanel"));
        // After the slide the panel stands 1000 units to the right of its rest.
        EXPECT_NEAR(ui::RectOf(*Menu().doubleCoinPanel).AnchoredPosition().x, rest + 1000, 1);
        // The first round waits for the note to leave by itself, 0.6 + 1.3 = 1.9 seconds after it
        // opened. The second closes it by a call. Both have to restore the place, or the next
        // opening would start from a shifted one.
        if (time == 0) {
            RunFor(1.3F);
            EXPECT_FALSE(Menu().doubleCoinPanel->IsActive());
        } else {
            Menu().CloseDoubleCoinInfoPanel();
        }
        EXPECT_NEAR(ui::RectOf(*Menu().doubleCoinPanel).AnchoredPosition().x, rest, 1);
    }
}

}  // namespace

}  // namespace korvalen::arcade
