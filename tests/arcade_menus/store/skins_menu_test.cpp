/*
 * Tests how skins are chosen, locked, unlocked and worn, both from the arrows of the main menu and
 * from the cells of the store. Tests press buttons by name, and then compare the profile's chosen
 * ids with what the menu, the store's cells and the player's car show. Prices and challenges are
 * changed in the game's live product list, after which the cells are built again. Panels slide and
 * buttons swell over simulated time, so the helpers wait after a press where the next one depends
 * on it. Some tests play matches to the end, since unlocks are announced on the way back to the
 * menu.
 */
#include "arcade_menus/store/skins_menu.h"

#include "arcade/ball/ball_skin.h"
#include "arcade/cameras/match_cameras.h"
#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menus_fixture.h"
#include "arcade_menus/progress/progress_manager.h"
#include "arcade_menus/store/cell.h"
#include "client/car/car_root.h"
#include "engine/camera/virtual_camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text.h"
#include "frontend/menu/widgets/notification_bubble.h"

namespace korvalen::arcade {

namespace {

// The store's cars, in the order of store.json.
constexpr int kSeasonOneCar = 1;   // "Reach season 1"
constexpr int kTenWinsCar = 2;     // "Win 10 matches"
constexpr int kTwentyWinsCar = 3;  // "Win 20 matches"
constexpr int kSeasonCar = 4;      // "Reach season 5"

// For cars, one index serves as the skin id, the place in the product list and the place of the
// cell in its holder, so kTenWinsCar names the same car in all three.
struct SkinsStore : MenusScene, testing::Test {
    SkinsStore() { profile.SetIsRated(true); }

    static std::string TextOf(const Handle<ui::Text>& text) { return text->GetText(); }
    // An empty handle counts as not shown. Parents count too: an object in a closed store is not
    // shown even when it is itself switched on, which is what IsOn is for.
    static bool IsShown(const Handle<SceneObject>& object) { return object && object->IsActiveInHierarchy(); }
    static SpinnerProduct& Car(int index) { return Game().markets.spinnerMarketList.products.at(index); }
    // Ids count from zero, so the last one is one less than the number of car prefabs.
    static int LastCar() { return static_cast<int>(Game().content.spinnersPrefab.size()) - 1; }
    // The component is dereferenced unchecked, so the index must name a child that carries a Cell.
    static Cell& CellOf(const Handle<SceneObject>& holder, int index) { return *holder->Child(index).Get<Cell>(); }

    // Makes a shipped car cost what a test needs, and builds the store's cells again.
    static void MakeCarCost(int index, CostType cost, int need) {
        // Car returns a reference into the game's own product list, so this changes what the whole
        // menu reads. Cells that were built earlier still show the old cost until SetSkinsStore
        // runs.
        Car(index).costType = cost;
        Car(index).need = need;
        Menu().SetSkinsStore();
    }

    static void MakeCarAChallenge(int index, ChallengeType challenge, int need) {
        // Set before MakeCarCost, because that call builds the cells and they have to see the
        // finished product.
        Car(index).challengeType = challenge;
        MakeCarCost(index, CostType::challenge, need);
    }

    // A menu button swells for a moment after a press, and takes none meanwhile.
    void Press(const std::string& name) {
        Tap(name);
        RunFor(0.25F);
    }

    // The store slides up before its cells can be pressed.
    void OpenStore() {
        Tap("garageButton");
        RunFor(0.6F);
    }

    // Of what lies in the store, which may be closed.
    static bool IsOn(const Handle<SceneObject>& object) { return object && object->IsActive(); }

    // The button must take presses and also look open: its text shown and its lock hidden.
    // Checking one of these alone would miss a button that works but still shows the lock.
    bool PlayIsUsable() {
        return Menu().playButton->IsInteractable() && IsShown(Menu().playButtonTextObject) &&
               !IsShown(Menu().playButtonLockImageObject);
    }

    // A match of two against two with this score, the player scoring `playerGoals`, left for the menu.
    void PlayAndQuit(int home, int away, int playerGoals) {
        PlayTo(home, away, playerGoals);
        // Quitting leads back to the menu, where new unlocks are announced; the short run lets the
        // menu come up before a test looks at it.
        Tap("quitButton");
        RunFor(0.1F);
    }
};

TEST_F(SkinsStore, TheArrowsGoRoundTheCarsBothWays) {
    // The player starts on car 0, so a step to the left wraps round to the last car and a step to
    // the right from there comes back to 0.
    Press("leftArrowButton");
    EXPECT_EQ(profile.GetSkinID(), LastCar());
    EXPECT_EQ(Menu().storeCurrentIndex, LastCar());
    Press("rightArrowButton");
    EXPECT_EQ(profile.GetSkinID(), 0);
    Press("rightArrowButton");
    EXPECT_EQ(profile.GetSkinID(), 1);
    EXPECT_EQ(Menu().storeCurrentIndex, 1);
    // Three changes of car must still leave one player in the match, not one for each car tried.
    EXPECT_EQ(Players().players.size(), 1U);
}

TEST_F(SkinsStore, ALockedCarIsShownUnlitWithItsChallengeAndShutsPlay) {
    Press("rightArrowButton");
    // The arrows select a locked car too, so the profile's skin id alone does not say that the car
    // may be played.
    EXPECT_EQ(profile.GetSkinID(), kSeasonOneCar);
    EXPECT_FALSE(PlayIsUsable());
    EXPECT_TRUE(IsShown(Menu().playButtonLockImageObject));
    // Tap throws when the button cannot be pressed, which shows that Play is really shut and not
    // just drawn so.
    EXPECT_THROW(Tap("playButton"), std::runtime_error);
    EXPECT_TRUE(IsVisible("storeInfoHolder"));
    EXPECT_EQ(TextOf(Menu().storeDisplayText), "Reach season 1");
    EXPECT_EQ(TextOf(Menu().storeSliderOwnNeedText), "0/1");
    EXPECT_FALSE(Player().carRoot->colorChange);
    EXPECT_FALSE(Menu().colorPaletButton->IsInteractable());

    // Going back to an unlocked car must undo each of the changes above, or Play would stay shut.
    Press("leftArrowButton");
    EXPECT_TRUE(PlayIsUsable());
    EXPECT_FALSE(IsShown(Menu().storeInfoHolder));
    EXPECT_TRUE(Menu().colorPaletButton->IsInteractable());
    Tap("playButton");
    EXPECT_EQ(Game().gameState, GameState::inPreGame);
}

TEST_F(SkinsStore, APremiumCarTurnsPlayIntoTheOfferWithoutASlider) {
    // The shipped car has a season challenge; giving it a premium cost is enough to change what
    // Play does for it.
    MakeCarCost(kSeasonOneCar, CostType::premium, 1);
    Press("rightArrowButton");
    // Gives the info panel time to settle before its parts are read; the question mark is hidden
    // by scaling it to zero, not by switching it off.
    RunFor(0.7F);
    EXPECT_TRUE(PlayIsUsable());
    EXPECT_EQ(TextOf(Menu().playButtonText), "Go Premium");
    EXPECT_EQ(Menu().playButtonImage->GetColor(), Menu().playButtonColors.at(1));
    EXPECT_FALSE(IsShown(Menu().storeSlider->Object()));
    EXPECT_FALSE(IsShown(Menu().storeSliderOwnNeedText->Object()));
    EXPECT_EQ(Menu().stoteInfoHolder_questionMark->LocalScale().x, 0);

    // Play is usable here, but leads to the offer: the game stays in the menu, and the menu's
    // canvas is faded out behind the offer until that is closed.
    Tap("playButton");
    EXPECT_EQ(Game().gameState, GameState::inMenu);
    EXPECT_TRUE(IsOpen(Menu().promoCanvas));
    EXPECT_EQ(Menu().menuCanvas->Alpha(), 0);
    EXPECT_EQ(TextOf(Menu().promoText), "Premium for life: 4.99");
    EXPECT_EQ(TextOf(Menu().monthlyPromoText), "or 0.99 a month");
    Tap("promoCloseButton");
    EXPECT_FALSE(IsOpen(Menu().promoCanvas));
    EXPECT_EQ(Menu().menuCanvas->Alpha(), 1);

    Press("leftArrowButton");
    EXPECT_EQ(TextOf(Menu().playButtonText), "Play");
    EXPECT_EQ(Menu().playButtonImage->GetColor(), Menu().playButtonColors.at(0));
}

TEST_F(SkinsStore, ARandomSkinIsAnotherUnlockedOneWhenThereIsOne) {
    ASSERT_EQ(profile.GetAllUnlockedSpinners(), std::vector<std::string>{SpinnerMarketList::kDefaultSkin});
    // The car now selected is locked and not in the list, so a random pick has a single candidate,
    // car 0, and the second call finds nothing else to change to.
    Press("rightArrowButton");
    Menu().RandomSkin();
    EXPECT_EQ(profile.GetSkinID(), 0);
    Menu().RandomSkin();
    EXPECT_EQ(profile.GetSkinID(), 0);

    profile.AddUnlockedSpinnerIdToList(Car(kTwentyWinsCar).storeID);
    // With cars 0 and 3 unlocked, a pick that must differ from the current car has one choice
    // left, so the random result is fixed: 3, 0, 3.
    for (const int expected : {kTwentyWinsCar, 0, kTwentyWinsCar}) {
        Menu().RandomSkin();
        EXPECT_EQ(profile.GetSkinID(), expected);
        EXPECT_TRUE(IsOn(CellOf(Menu().storeCellHolder, expected).selectedIndicator));
        // The subtraction gives the other of the two cars: 3 - 3 is 0, and 3 - 0 is 3.
        EXPECT_FALSE(IsOn(CellOf(Menu().storeCellHolder, kTwentyWinsCar - expected).selectedIndicator));
    }

    // With nothing in the list there is nothing to pick, and the car stays as it was.
    profile.playerData.unlockedSpinnersIDs.clear();
    Menu().RandomSkin();
    EXPECT_EQ(profile.GetSkinID(), kTwentyWinsCar);
}

TEST_F(SkinsStore, TheCoinButtonsOpenAtExactlyThePrice) {
    MakeCarCost(kTenWinsCar, CostType::coin, 50);
    OpenStore();
    EXPECT_EQ(TextOf(CellOf(Menu().storeCellHolder, kTenWinsCar).costText), "50");
    // One coin short, exactly the price, and none at all. The middle case pins the comparison,
    // since 50 coins must buy a car that costs 50.
    for (const auto& [coins, canPay] : {std::pair{49, false}, {50, true}, {0, false}}) {
        profile.SetCoinCount(coins);
        // A cell is pressed by its product's store id. For a locked car with a price this opens
        // the coin buttons in place of the challenge's info.
        Press(Car(kTenWinsCar).storeID);
        EXPECT_TRUE(IsVisible("store2CoinButton")) << coins;
        EXPECT_FALSE(IsShown(Menu().store2InfoDisplay)) << coins;
        EXPECT_EQ(Menu().store2CoinButtons.at(0)->IsInteractable(), canPay) << coins;
        // White text marks a price that can be paid; with too few coins it must have another
        // colour.
        EXPECT_EQ(Menu().store2CoinText.at(0)->GetColor() == kWhite, canPay) << coins;
        EXPECT_EQ(TextOf(Menu().store2CoinText.at(0)), "50");
        Tap("store2CloseButton");
    }
}

TEST_F(SkinsStore, ALockedCellOpensItsInfoAndNothingChanges) {
    OpenStore();
    // Unlike the arrows, a press on a locked cell just opens the info: the skin id stays 0, and
    // the progress reads as owned over needed, 0/5.
    Tap(Car(kSeasonCar).storeID);
    EXPECT_TRUE(IsVisible("store2InfoPanelHolder"));
    EXPECT_EQ(TextOf(Menu().store2SpinnerDisplayText), "Reach season 5");
    EXPECT_EQ(TextOf(Menu().store2SpinnerSliderDisplayText), "0/5");
    EXPECT_FALSE(IsShown(Menu().store2CoinDisplay));
    EXPECT_EQ(profile.GetSkinID(), 0);
    Tap("store2CloseButton");
    EXPECT_FALSE(IsShown(Menu().store2InfoPanelHolder));
}

TEST_F(SkinsStore, OpeningTheStoreShowsTheCarsTabFromItsTopAndHidesTheBall) {
    const MatchCameras& cameras = *Game().cameras;
    OpenStore();
    // The store is left on another tab and scrolled down on purpose, so that the next opening has
    // something to reset.
    Tap("ballsTab");
    EXPECT_TRUE(BallIsShown());
    EXPECT_TRUE(cameras.storeBallCam->Object().IsActive());
    Menu().mainScrollRect->ScrollTo(1000);
    Tap("storeCloseButton");
    EXPECT_FALSE(BallIsShown());
    RunFor(0.6F);

    OpenStore();
    EXPECT_FALSE(BallIsShown());
    // The tab, its mask and its camera have to change together, or the list would show cars while
    // the camera looks at the ball.
    EXPECT_TRUE(cameras.storeCarCam->Object().IsActive());
    EXPECT_FALSE(cameras.storeBallCam->Object().IsActive());
    EXPECT_TRUE(Menu().carsSelectedImage->IsEnabled());
    EXPECT_FALSE(Menu().ballsSelectedImage->IsEnabled());
    EXPECT_TRUE(IsShown(Menu().maskCars));
    EXPECT_FALSE(IsShown(Menu().maskBalls));
    EXPECT_FALSE(IsVisible("colorPaletButton"));

    // The whole first row lies in the list, and the rest can be scrolled to.
    RunFor(0.6F);
    const ui::ScrollView& list = *Menu().mainScrollRect;
    EXPECT_EQ(list.Offset(), 0);
    // A list that could not scroll would have offset 0 anyway; this makes the check above mean
    // something.
    EXPECT_GT(list.MaxOffset(), 0);
    const ui::Box shown = ui::RectOf(list.Object()).ScreenBounds();
    EXPECT_TRUE(shown.Contains(ui::RectOf(CellOf(Menu().storeCellHolder, 0).Object()).ScreenBounds()));
    EXPECT_TRUE(shown.Contains(ui::RectOf(CellOf(Menu().storeCellHolder, 2).Object()).ScreenBounds()));
}

TEST_F(SkinsStore, AnUnlockedTopperBallAndFieldGoOnAtOnceAndIntoTheMatch) {
    profile.SetTotalGoalCount(5);
    // These totals meet the needs of the topper, ball and field used below. The car on show waits
    // for season 1, so it stays locked until the season record changes.
    profile.SetTotalPoint(3);
    Menu().Init();
    Press("rightArrowButton");
    ASSERT_EQ(profile.GetSkinID(), kSeasonOneCar);
    ASSERT_FALSE(PlayIsUsable());
    profile.SetPlayerSeasonsInfo({.current = 1, .next = 2});
    // Init has to run again, since the new season alone does not unlock the car on show.
    Menu().Init();
    ASSERT_TRUE(PlayIsUsable());
    // Kept to prove that a topper goes onto the same car object; building a new car would change
    // the address.
    const RocketCar* car = &Player();

    OpenStore();
    Tap("hatsTab");
    Tap("sku_Topper_00");
    EXPECT_EQ(profile.GetHatID(), 1);
    EXPECT_EQ(&Player(), car);
    EXPECT_EQ(profile.GetSkinID(), kSeasonOneCar);
    const std::vector<Handle<Hat>>& hats = Player().carRoot->hatList;
    // Hat ids run one ahead of the car's hat list: id 1 is hatList[0]. The cells go by id, which
    // is why cell 1 is the selected one.
    for (size_t index = 0; index < hats.size(); ++index) EXPECT_EQ(hats[index]->Object().IsActive(), index == 0);
    EXPECT_TRUE(IsOn(CellOf(Menu().storeHatCellHolder, 1).selectedIndicator));
    EXPECT_FALSE(IsOn(CellOf(Menu().storeHatCellHolder, 0).selectedIndicator));

    Tap("ballsTab");
    Tap("sku_Ball_beach");
    EXPECT_EQ(profile.GetBallID(), 4);
    // The ball's id is an index into kBallOrder, which names the type that the ball must take.
    EXPECT_EQ(TheBall().balltype, kBallOrder[4]);
    Tap("stadiumsTab");
    Tap("sku_Arena_rings");
    EXPECT_EQ(profile.GetArenaID(), 1);
    EXPECT_TRUE(Game().CurrentArena().fields.at(1)->IsActive());

    Tap("storeCloseButton");
    RunFor(0.6F);
    Tap("playButton");
    // The match must start with the same topper, ball and field, so the checks are repeated once
    // it is running.
    ASSERT_TRUE(Reaches(GameState::inGame));
    EXPECT_TRUE(Player().carRoot->hatList.at(0)->Object().IsActive());
    EXPECT_EQ(TheBall().balltype, kBallOrder[4]);
    EXPECT_TRUE(BallIsShown());
    EXPECT_TRUE(Game().CurrentArena().fields.at(1)->IsActive());
}

TEST_F(SkinsStore, ChoosingAnUnlockedCarAfterALockedOneOpensPlayAgain) {
    Press("rightArrowButton");
    ASSERT_FALSE(PlayIsUsable());
    OpenStore();
    Tap(Car(0).storeID);
    // Play's state belongs to the car chosen last, so the lock left by the arrow's car must be
    // gone once the store is closed.
    Tap("storeCloseButton");
    RunFor(0.6F);
    EXPECT_EQ(profile.GetSkinID(), 0);
    EXPECT_TRUE(PlayIsUsable());
    EXPECT_FALSE(IsShown(Menu().storeInfoHolder));
    EXPECT_TRUE(Player().carRoot->colorChange);
    Tap("playButton");
    EXPECT_EQ(Game().gameState, GameState::inPreGame);
}

TEST_F(SkinsStore, AnUnlockInAMatchIsAnnouncedOnTheWayBackAndPutOnFromTheNotice) {
    const int goalsCar = kTwentyWinsCar;
    // Turns the shipped challenge into one of ten goals, which the match below meets exactly, with
    // the player scoring all ten.
    MakeCarAChallenge(goalsCar, ChallengeType::kill, 10);
    PlayAndQuit(10, 0, 10);
    EXPECT_FALSE(profile.GetSpinnerSKULockedData(Car(goalsCar).storeID));
    EXPECT_EQ(profile.GetAllUnlockedSpinners().back(), Car(goalsCar).storeID);
    EXPECT_TRUE(IsShown(Menu().notificationPanel));
    EXPECT_TRUE(IsShown(Menu().notifyBubble->Object()));
    // The store is closed here, so its own objects are asked with IsOn; IsShown would be false
    // whatever their state.
    EXPECT_TRUE(IsOn(Menu().store2NotifyBubble->Object()));
    EXPECT_TRUE(IsOn(CellOf(Menu().storeCellHolder, goalsCar).usedDisplay));

    // The notice has to slide in before it can be tapped.
    RunFor(0.6F);
    TapText("New skin unlocked!");
    EXPECT_EQ(profile.GetSkinID(), goalsCar);
    EXPECT_TRUE(PlayIsUsable());
    EXPECT_FALSE(IsOn(Menu().store2NotifyBubble->Object()));
    EXPECT_TRUE(profile.GetSpinnerSKUIsUsed(Car(goalsCar).storeID));
    // Despite its name, usedDisplay is on while an unlocked car has not been worn yet, and goes
    // off as the car is marked as used.
    EXPECT_FALSE(IsOn(CellOf(Menu().storeCellHolder, goalsCar).usedDisplay));
    EXPECT_TRUE(IsOn(CellOf(Menu().storeCellHolder, goalsCar).selectedIndicator));

    // It slides away by itself.
    RunFor(3);
    EXPECT_FALSE(IsShown(Menu().notificationPanel));
}

TEST_F(SkinsStore, PlayingUnlocksACarForMatchesPlayedAndOneForTheLevel) {
    const int matchesCar = kTenWinsCar, levelCar = kTwentyWinsCar;
    MakeCarAChallenge(matchesCar, ChallengeType::attempt, 3);
    MakeCarAChallenge(levelCar, ChallengeType::rank, 3);
    ProgressManager& progress = *ProgressManager::Instance();
    // Starts one level short with almost no experience needed, so the matches played are enough to
    // reach level 3.
    progress.playerLevel = 2;
    progress.nextLevelEXPReq = 1;
    for (int match = 0; match < 3; ++match) {
        // Checked before each match, with 0, 1 and 2 played, so an unlock that comes one match
        // early fails. The matches are lost, because playing counts here, not winning.
        EXPECT_TRUE(profile.GetSpinnerSKULockedData(Car(matchesCar).storeID)) << match;
        PlayAndQuit(0, 1, 0);
    }
    EXPECT_EQ(profile.GetAttemptCount(), 3);
    // At least 3, since a requirement this small may let more than one level pass.
    EXPECT_GE(profile.GetPlayerLeague(), 3);
    EXPECT_FALSE(profile.GetSpinnerSKULockedData(Car(matchesCar).storeID));
    EXPECT_FALSE(profile.GetSpinnerSKULockedData(Car(levelCar).storeID));

    OpenStore();
    EXPECT_FALSE(IsOn(CellOf(Menu().storeCellHolder, matchesCar).blocker->Object()));
    EXPECT_FALSE(IsOn(CellOf(Menu().storeCellHolder, levelCar).blocker->Object()));
    Tap(Car(levelCar).storeID);
    EXPECT_EQ(profile.GetSkinID(), levelCar);
    EXPECT_TRUE(PlayIsUsable());
}

}  // namespace

}  // namespace korvalen::arcade
