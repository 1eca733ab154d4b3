/*
 * Tests how a player's season runs: which match mode the current node plays, how far the bar is
 * filled, and what happens when a season ends. The fixture writes a season record into the profile
 * and calls Init, which draws the bracket from it. Wins and losses then go to the season manager
 * directly, or through ProgressManager where saving matters. The checks compare the record in the
 * profile, the widgets of the bracket and the mode given to the game, which have to agree. Bars
 * and stars move over simulated time, so a test lets time run before it reads them.
 */
#include "arcade_menus/seasons/seasons_manager.h"

#include "arcade/settings/remote_manager.h"
#include "arcade/settings/tamsel.h"
#include "arcade/store/spinner_market_list.h"
#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menus_fixture.h"
#include "arcade_menus/progress/progress_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::arcade {

namespace {

// Short names for the managers, and helpers that drive the bracket through simulated time. Nodes
// count from zero: a season of three matches has nodes 0, 1 and 2, and currentMatch names the one
// to be played next.
struct SeasonBracket : MenusScene, testing::Test {
    static SeasonsManager& Seasons() { return *SeasonsManager::Instance(); }
    static RemoteManager& Remote() { return *RemoteManager::Instance(); }
    const korvalen::Seasons& Record() { return profile.GetPlayerSeasonInfo(); }

    // Puts the profile on a season and draws it, as a start of the mode would.
    void Enter(int current, int maxMatches, int currentMatch) {
        // The record has to be in place before Init, since Init draws the bracket from what the
        // profile holds.
        profile.SetPlayerSeasonsInfo(
            {.current = current, .next = current + 1, .maxMatch = maxMatches, .currentMatch = currentMatch});
        Seasons().Init();
        RunUntilTheBarStands();
    }

    // The bar runs up node by node to the one being played.
    void RunUntilTheBarStands() {
        // The target is read once, before time runs, and then compared exactly with the live fill.
        // A bar that is not there within ten seconds fails the check, but an ASSERT in a helper
        // leaves just the helper, so the calling test goes on.
        const float level = Seasons().matchNodes[Record().currentMatch].fillAmount;
        ASSERT_TRUE(RunUntil([level] { return Seasons().filler->FillAmount() == level; }, 10));
        RunFor(0.1F);
    }

    // Shown and computed colours may differ in their last digits, hence the tolerance. Alpha is
    // not compared.
    static void ExpectSameColor(const Color& shown, const Color& expected) {
        EXPECT_NEAR(shown.r, expected.r, 1e-4F);
        EXPECT_NEAR(shown.g, expected.g, 1e-4F);
        EXPECT_NEAR(shown.b, expected.b, 1e-4F);
    }

    // A win, as the progress update reports it, and the bar's run to the next node.
    void Win() {
        // The call returns before the bar has moved. The second that follows lets it reach the
        // next node or, after the last node, lets the next season's record begin.
        Seasons().SetSeasonMatchNoWait();
        RunFor(1);
    }

    // Reads through the current mode, so one must already have been chosen.
    int ModeId() const { return Seasons().currentMatchMode->ID; }
};

TEST_F(SeasonBracket, ANewPlayerStartsTheTrainingSeasonOfThreeMatchesOnItsFirstNode) {
    // No Enter comes first, because the record under test is the one that a fresh profile starts
    // with.
    EXPECT_EQ(Record(), (korvalen::Seasons{.current = 0, .next = 1, .maxMatches = 3, .currentMatch = 0}));
    RunUntilTheBarStands();
    EXPECT_EQ(Seasons().seasonHeaderText->GetText(), "Training Season");
    EXPECT_EQ(Seasons().currentSeasonText->GetText(), "0");
    EXPECT_EQ(Seasons().nextSeasonText->GetText(), "1");
    // Node 0 of a three-match season stands at 0.22 of the bar; nodes 1 and 2 stand at 0.5 and
    // 0.77.
    EXPECT_FLOAT_EQ(Seasons().filler->FillAmount(), 0.22F);
    for (int node = 0; node < SeasonsManager::kMaxNodes; ++node) {
        EXPECT_EQ(Seasons().brackets[node]->IsActive(), node < 3) << node;
    }
    // Game and bracket must refer to the same mode, or the match would be played by other rules
    // than the bracket stands for.
    EXPECT_EQ(Game().currentMatch, Seasons().currentMatchMode);
    EXPECT_TRUE(IsVisible("seasonHeaderText"));
}

TEST_F(SeasonBracket, TheHeaderNamesTheSeasonInTwoDigitsAndTheDiscsByTheSameNumber) {
    Enter(3, 5, 2);
    // The header pads the number to two digits, while the discs show it plain.
    EXPECT_EQ(Seasons().seasonHeaderText->GetText(), "Season 03");
    EXPECT_EQ(Seasons().currentSeasonText->GetText(), "3");
    EXPECT_EQ(Seasons().nextSeasonText->GetText(), "4");
    // Node 2 is the middle one of five, so it stands halfway, where node 1 stands in a season of
    // three.
    EXPECT_FLOAT_EQ(Seasons().filler->FillAmount(), 0.5F);
    EXPECT_EQ(Seasons().brackets[4]->IsActive(), true);
    EXPECT_EQ(Seasons().brackets[5]->IsActive(), false);
}

TEST_F(SeasonBracket, AWinMovesTheBarOnANodeAndSavesIt) {
    Enter(0, 3, 0);
    Win();
    EXPECT_EQ(Record().currentMatch, 1);
    EXPECT_FLOAT_EQ(Seasons().filler->FillAmount(), 0.5F);
    EXPECT_FLOAT_EQ(Seasons().matchNodes[1].inside->LocalScale().x, 1);
    // Play is open again because the bar has come to rest within the second that Win lets pass.
    EXPECT_TRUE(Menu().playButton->IsInteractable());
}

// The training season's remote list is 0,5,6: with three nodes each node plays its own mode.
TEST_F(SeasonBracket, WithThreeNodesTheNodeChoosesTheModeAndWithMoreTheLastIdServesAll) {
    Enter(0, 3, 0);
    EXPECT_EQ(ModeId(), 0);
    Win();
    EXPECT_EQ(ModeId(), 5);
    EXPECT_EQ(Game().currentMatch->GetTimeDefinition(), "01:15");

    // The entries are indexed by season, so season 2 reads the third one. It has five ids, and the
    // last of them, 2, serves the whole season.
    Remote().levelStringLists = {"0,5,6", "1,4,3", "2,1,3,4,2"};
    Enter(2, 5, 0);
    EXPECT_EQ(ModeId(), 2);
    // The check after this win is the telling one: choosing by node would give 1 here, while at
    // node 0 the first and the last id are both 2.
    Win();
    EXPECT_EQ(ModeId(), 2);
}

TEST_F(SeasonBracket, AModeSetsTheTeamsAndTheClockOfTheNextMatch) {
    // Node 2 takes the last id of the training list, a mode of three against one over 90 seconds.
    Enter(0, 3, 2);
    int home = 0, away = 0, seconds = 0;
    Game().currentMatch->SetMatchMode(home, away, seconds);
    EXPECT_EQ(home, 3);
    EXPECT_EQ(away, 1);
    EXPECT_EQ(seconds, 90);
    // Starting the match has to carry the same values into the game.
    Tap("playButton");
    EXPECT_EQ(Game().homePlayersCount, 3);
    EXPECT_EQ(Game().gameTime, 90);
}

TEST_F(SeasonBracket, RemoteListsThatCannotBePlayedGiveWayToTheDefaults) {
    // Both lists are indexed by season. The mode comes from entry 0 of matches, while the count
    // comes from entry 1 of counts, because the season after season 0 is season 1.
    struct Case {
        std::vector<std::string> matches;
        std::vector<std::string> counts;
        int expectedMode;   // at node 1 of season 0, with the defaults 4,3,1
        int expectedCount;  // of the season after
    };
    const Case cases[] = {
        {{"0,2,1"}, {"", "5"}, 2, 5},      // sound lists
        {{"0,x,1"}, {"", "4"}, 3, 7},      // a piece that is no number, a count that no bracket has
        {{"0,99,1"}, {"", "five"}, 3, 7},  // a mode that does not exist
        {{"0"}, {""}, 3, 7},               // too short a list; no entry for the next season
        {{}, {}, 3, 7},                    // no remote lists at all
    };
    // The cases share one scene and each ends in season 1, so Enter puts the record back to season
    // 0 every time.
    for (const Case& each : cases) {
        Remote().levelStringLists = each.matches;
        Remote().seasonMatchesCount = each.counts;
        // Set before Enter, which picks the mode. At node 1 the sound list 0,2,1 gives 2, and the
        // defaults give 3, so the two sources cannot be mistaken for each other.
        Seasons().defaultSeasonMatches = {4, 3, 1};
        Seasons().defaultCurrentSeasonMatchesCount = 7;
        Enter(0, 3, 1);
        EXPECT_EQ(ModeId(), each.expectedMode) << each.matches.size();
        // From node 1 the first win leads to node 2 and the second passes it, which starts season
        // 1 and sets its number of matches.
        Win();
        Win();
        EXPECT_EQ(Record().maxMatches, each.expectedCount) << each.counts.size();
    }
}

TEST_F(SeasonBracket, WithoutDefaultsTheModeFileStillGivesEveryNodeAMode) {
    // With the remote lists and the defaults both emptied, the manager's fallback values are what
    // is left to choose from.
    Remote().levelStringLists.clear();
    Remote().seasonMatchesCount.clear();
    Seasons().defaultSeasonMatches.clear();
    Seasons().defaultCurrentSeasonMatchesCount = 0;
    // Node 2 is the last of three, so this one start covers the fallback mode and, after a single
    // win, the fallback count of the next season.
    Enter(4, 3, 2);
    ASSERT_NE(Game().currentMatch, nullptr);
    EXPECT_EQ(ModeId(), Seasons().fallbackSeasonMatches[2]);
    Win();
    EXPECT_EQ(Record().maxMatches, Seasons().fallbackMatchesCount);
    EXPECT_EQ(Record().currentMatch, 0);
}

// The store lists its cars in the order that a player meets them, each season's prize at the soonest win that reaches
// the season.
TEST_F(SeasonBracket, TheStoresCarsComeInTheOrderOfTheWinsThatBringThem) {
    const std::vector<SpinnerProduct>& cars = Game().markets.spinnerMarketList.products;
    int lastSeason = 0;
    for (const SpinnerProduct& car : cars) {
        if (car.challengeType == ChallengeType::season) lastSeason = std::max(lastSeason, car.need);
    }
    // Indexed by season, holding the number of wins at which it is reached. Season 0 needs none,
    // and the three matches of the training season put season 1 at the third win, so the list
    // starts 0, 3.
    std::vector<int> reachedOnWin{0};
    for (int wins = 1; std::ssize(reachedOnWin) <= lastSeason; ++wins) {
        // Ends the test if the seasons stop advancing, which would otherwise keep the loop going.
        ASSERT_LE(wins, 200);
        Win();
        if (Record().current == std::ssize(reachedOnWin)) reachedOnWin.push_back(wins);
    }

    int previous = 0;
    for (const SpinnerProduct& car : cars) {
        // A season's prize is converted from a season number into wins, while the need of the
        // other cars is read as a number of wins. Two cars may share the same win, so equal values
        // pass.
        const int soonest = car.challengeType == ChallengeType::season ? reachedOnWin.at(car.need) : car.need;
        EXPECT_GE(soonest, previous) << car.storeID;
        previous = soonest;
    }
}

TEST_F(SeasonBracket, PassingTheLastNodeStartsTheNextSeasonInItsColoursAndKeepsIt) {
    Enter(0, 3, 0);
    Win();
    Win();
    // Reported without the full second of Win, so that the bar can be caught 0.3 seconds later,
    // already past the last node at 0.77.
    Seasons().SetSeasonMatchNoWait();
    RunFor(0.3F);
    EXPECT_GT(Seasons().filler->FillAmount(), 0.77F);
    ASSERT_TRUE(RunUntil([] { return IsOpen(Menu().seasonPassPopNoCar) || IsOpen(Menu().seasonPassPop); }, 2));

    EXPECT_EQ(Record(), (korvalen::Seasons{.current = 1, .next = 2, .maxMatches = 3, .currentMatch = 0}));
    EXPECT_EQ(Seasons().seasonHeaderText->GetText(), "Season 01");
    EXPECT_EQ(Seasons().currentSeasonText->GetText(), "1");
    RunFor(0.6F);
    // Between the seasons the main bar is empty, the second one is full and the stars are gone;
    // the new season is drawn after that.
    EXPECT_FLOAT_EQ(Seasons().filler->FillAmount(), 0);
    EXPECT_FLOAT_EQ(Seasons().filler2->FillAmount(), 1);
    for (const MatchNode& node : Seasons().matchNodes) EXPECT_FLOAT_EQ(node.inside->LocalScale().x, 0);
    RunFor(1.5F);
    // The palette is indexed by season: entry 1 belongs to the season just begun and entry 2 to
    // the one after it. The discs take a lightened shade, the field the plain colour.
    const std::vector<SeasonColors>& palette = Game().CurrentArena().seasonColors;
    ExpectSameColor(Seasons().currentImages.front()->GetColor(), Tamsel::LightColor(palette[1].field, 60));
    ExpectSameColor(Seasons().nextImages.front()->GetColor(), Tamsel::LightColor(palette[2].field, 60));
    EXPECT_EQ(Game().CurrentArena().fieldMesh->materials[0].color, palette[1].field);

    // The new season's first match is its own, and the bar stands as the next start of the mode draws it.
    EXPECT_EQ(ModeId(), 1);
    // Copies the scales, so that what the season's end left on screen can be compared with what
    // Init draws from the record.
    const auto stars = [] {
        std::vector<float> scales;
        for (const MatchNode& node : Seasons().matchNodes) scales.push_back(node.inside->LocalScale().x);
        return scales;
    };
    const std::vector<float> shown = stars();
    EXPECT_FLOAT_EQ(Seasons().filler->FillAmount(), 0.22F);
    EXPECT_FLOAT_EQ(shown[0], 1);
    Seasons().Init();
    RunUntilTheBarStands();
    EXPECT_EQ(Record().current, 1);
    EXPECT_EQ(stars(), shown);
}

TEST_F(SeasonBracket, ALossPutsTheSeasonBackToItsFirstNode) {
    Enter(0, 3, 2);
    // The bar has to run back from 0.77 to 0.22. Node 0 is the one to be played again, so it alone
    // has its star.
    Seasons().Reset();
    RunFor(1.2F);
    EXPECT_EQ(Record().currentMatch, 0);
    EXPECT_FLOAT_EQ(Seasons().filler->FillAmount(), 0.22F);
    EXPECT_EQ(ModeId(), 0);
    const std::vector<MatchNode>& nodes = Seasons().matchNodes;
    EXPECT_FLOAT_EQ(nodes[0].inside->LocalScale().x, 1);
    for (size_t node = 1; node < nodes.size(); ++node) EXPECT_FLOAT_EQ(nodes[node].inside->LocalScale().x, 0) << node;
}

TEST_F(SeasonBracket, TheEndBarShowsTheNextNodeOnAWinAndWarnsOfALoss) {
    SceneObject& slot = scene.Root().AddChild("slot");
    Seasons().BuildEndGameBracket(slot);
    Enter(0, 3, 1);

    // The record stands at node 1, and a win is shown as node 2 at 0.77.
    Seasons().SetEndGameTriangles(true);
    EXPECT_TRUE(Seasons().endGameBracketsTriangles[2]->IsActive());
    EXPECT_FLOAT_EQ(Seasons().endGameFiller->FillAmount(), 0.77F);
    EXPECT_FALSE(Seasons().fillerFX->Object().IsActive());

    // After a loss the filler already stands at the first node, 0.22, while fillerFX still reaches
    // to node 1 at 0.5 and fades, marking the stretch that is lost.
    ProgressManager::Instance()->tie = false;
    Seasons().SetEndGameTriangles(false);
    EXPECT_FALSE(Seasons().endGameBracketsTriangles[2]->IsActive());
    EXPECT_TRUE(Seasons().endGameBracketsTriangles[1]->IsActive());
    EXPECT_FLOAT_EQ(Seasons().endGameFiller->FillAmount(), 0.22F);
    EXPECT_FLOAT_EQ(Seasons().fillerFX->FillAmount(), 0.5F);
    RunFor(0.4F);
    EXPECT_LT(Seasons().fillerFX->Alpha(), 0.9F);

    // With a tie that stretch does not fade: its alpha is 1 again, although the loss above had
    // lowered it.
    ProgressManager::Instance()->tie = true;
    Seasons().SetEndGameTriangles(false);
    RunFor(0.4F);
    EXPECT_FLOAT_EQ(Seasons().fillerFX->Alpha(), 1);

    // From the last node there is no further node to show, so a win fills the bar to its end.
    Enter(0, 3, 2);
    Seasons().SetEndGameTriangles(true);
    EXPECT_FLOAT_EQ(Seasons().endGameFiller->FillAmount(), SeasonsManager::kFullBar);
}

// A win's node is saved with the rest of the result as the match ends, but the end screen and the bar show what they
// showed before until the player leaves, and leaving moves the bar on by that one node.
TEST_F(SeasonBracket, AWinsNodeIsSavedAsTheMatchEndsAndTheBarMovesOnOnceAsTheEndScreenIsLeft) {
    SceneObject& slot = scene.Root().AddChild("slot");
    Seasons().BuildEndGameBracket(slot);
    Enter(0, 3, 0);
    const int firstMode = ModeId();

    ProgressManager::Instance()->SetEndGameProgress(1, 0, 0);
    // Loading again shows what was really stored; without it the check could pass on a node held
    // just in memory.
    profile.LoadGameData();
    EXPECT_EQ(Record().currentMatch, 1);
    // The saved record is already at node 1, yet the end bar must count from the node just played
    // and show node 1 at 0.5. Counting from the record would light node 2.
    Seasons().SetEndGameTriangles(true);
    EXPECT_TRUE(Seasons().endGameBracketsTriangles[1]->IsActive());
    EXPECT_FALSE(Seasons().endGameBracketsTriangles[2]->IsActive());
    EXPECT_FLOAT_EQ(Seasons().endGameFiller->FillAmount(), 0.5F);
    EXPECT_FLOAT_EQ(Seasons().filler->FillAmount(), 0.22F);
    EXPECT_FLOAT_EQ(Seasons().matchNodes[1].inside->LocalScale().x, 0);
    EXPECT_EQ(ModeId(), firstMode);

    // Leaving draws the step that was already saved and must not take another: the record stays at
    // 1 while the bar, the star and the mode catch up with it.
    ProgressManager::Instance()->SaveProgress();
    RunFor(1.5F);
    EXPECT_EQ(Record().currentMatch, 1);
    EXPECT_FLOAT_EQ(Seasons().filler->FillAmount(), 0.5F);
    EXPECT_FLOAT_EQ(Seasons().matchNodes[1].inside->LocalScale().x, 1);
    EXPECT_NE(ModeId(), firstMode);
}

// The season's last win is saved as a season at its end. Whether the player leaves the end screen or the game is
// closed there, the next season begins once, with its pass and its prize.
TEST_F(SeasonBracket, ASeasonsLastWinEndsTheSeasonOnceOnLeavingOrAtTheNextStart) {
    const auto passIsOpen = [] { return IsOpen(Menu().seasonPassPopNoCar) || IsOpen(Menu().seasonPassPop); };
    const SpinnerProduct* prize = SeasonsManager::SeasonProduct(1);
    ASSERT_NE(prize, nullptr);
    ASSERT_EQ(prize->itemType, ItemType::car);
    for (const bool leaves : {true, false}) {
        // The first pass of the loop unlocks the prize, so its lock and the list of unlocked skins
        // are put back before the second.
        profile.SetSpinnerSKUDataRealTime(prize->storeID, 0, true);
        profile.SetAllUnlockedSpinners({});
        Enter(0, 3, 2);
        ProgressManager::Instance()->SetEndGameProgress(1, 0, 0);
        profile.LoadGameData();
        // Node 3 in a season with nodes 0 to 2 marks a season that is won but not yet closed. The
        // season number stays 0 until the next one begins.
        EXPECT_EQ(Record(), (korvalen::Seasons{.current = 0, .next = 1, .maxMatches = 3, .currentMatch = 3}));
        EXPECT_FALSE(passIsOpen());

        if (leaves) {
            ProgressManager::Instance()->SaveProgress();
        } else {
            // Init is called alone, as at a start of the game, since Enter would write over the
            // record under test. Play stays shut until the next season has begun.
            Seasons().Init();
            EXPECT_FALSE(Menu().playButton->IsInteractable());
        }
        ASSERT_TRUE(RunUntil(passIsOpen, 5)) << leaves;
        EXPECT_EQ(Record(), (korvalen::Seasons{.current = 1, .next = 2, .maxMatches = 3, .currentMatch = 0}));
        EXPECT_EQ(Seasons().seasonHeaderText->GetText(), "Season 01");
        EXPECT_EQ(Seasons().currentProduct, prize);
        EXPECT_FALSE(profile.GetSpinnerSKULockedData(prize->storeID)) << leaves;
        // Exactly one entry means that the prize was neither missed nor added twice.
        EXPECT_EQ(profile.GetAllUnlockedSpinners(), std::vector<std::string>{prize->storeID}) << leaves;
        // Either panel may be the open one, so both are closed before the next start is tried.
        Menu().CloseSeasonPassCanvas();
        Menu().CloseSeasonPassNoCarCanvas();

        // A start after the season's end begins no other.
        Seasons().Init();
        RunFor(3);
        EXPECT_FALSE(passIsOpen());
        EXPECT_EQ(Record().current, 1);
        EXPECT_TRUE(Menu().playButton->IsInteractable());
    }
}

TEST_F(SeasonBracket, WithSeasonsOffTheWinTotalPicksTheModeAndTheSeasonStaysPut) {
    SceneObject& slot = scene.Root().AddChild("slot");
    Seasons().BuildEndGameBracket(slot);
    Settings().seasonOn = false;
    // The win total modulo 3 is the index: totals 0 to 4 give the ids 2, 0, 1, 2, 0, and the
    // fourth entry is not reached.
    Seasons().defaultSeasonMatches = {2, 0, 1, 4};
    // A copy, because the last check needs the record as it was, not a reference to the live one.
    const korvalen::Seasons before = Record();
    for (const int wins : {0, 1, 2, 3, 4}) {
        profile.SetTotalPoint(wins);
        Seasons().IncreaseCurrentMatch();
        EXPECT_EQ(ModeId(), Seasons().defaultSeasonMatches[wins % 3]) << wins;
    }
    Seasons().Reset();
    Seasons().SetEndGameTriangles(false);
    RunFor(1);
    EXPECT_EQ(Record(), before);
    EXPECT_FALSE(Seasons().endGameSlider->IsActive());
}

}  // namespace

}  // namespace korvalen::arcade
