/*
 * Checks the popups that announce progress: the level badge, the level-up panel, and the season
 * pass with or without a prize. Prize unlocks a product in the profile and makes it the season's
 * current one, so it has to run before OpenAndReveal, which opens the pass and waits for its
 * collect button. Tapping that button should then change the profile, the car or the arena, and
 * the store to match.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menus_fixture.h"
#include "arcade_menus/seasons/seasons_manager.h"
#include "arcade_menus/store/cell.h"
#include "client/car/car_root.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::arcade {

namespace {

struct ProgressionPopupsTest : MenusScene, testing::Test {
    static SeasonsManager& Seasons() { return *SeasonsManager::Instance(); }

    // Makes the season's prize this product, unlocked as the new season unlocks it.
    const SpinnerProduct& Prize(ItemType type, std::string_view id) {
        // The id must exist in the market of that type, as the result is dereferenced unchecked.
        // The season keeps a pointer to this entry, not a copy.
        const SpinnerProduct& product = *Game().markets.Of(type).Find(id);
        // Each kind of product has its own list of unlocked ids, so the type has to agree with the
        // id.
        switch (type) {
            case ItemType::topper: profile.AddUnlockedHatIdToList(product.storeID); break;
            case ItemType::ball: profile.AddUnlockedBallIdToList(product.storeID); break;
            case ItemType::arena: profile.AddUnlockedArenaIdToList(product.storeID); break;
            case ItemType::car: profile.AddUnlockedSpinnerIdToList(product.storeID); break;
        }
        Seasons().currentProduct = &product;
        return product;
    }

    // Compares whole texts, so part of a longer label does not count.
    bool HasText(const std::string& text) const {
        const std::vector<std::string> texts = inspector.VisibleTexts();
        return std::ranges::find(texts, text) != texts.end();
    }

    void OpenAndReveal() {
        Menu().OpenSeasonPassCanvas();
        // The button comes last in the reveal, so once it shows, the gift has opened. A failure
        // here leaves only this helper and not the test.
        ASSERT_TRUE(RunUntil([this] { return IsVisible("seasonPassCollectButton"); }, 4));
    }
};

TEST_F(ProgressionPopupsTest, TheLevelBadgeShowsTheLevelAboveLvlAndFillsByTheShare) {
    Menu().SetRankText(7);
    EXPECT_EQ(Menu().playerLevelText->GetText(), "<size=75>7</size>\nLvl");
    Menu().SetRankFiller(10, 20);
    EXPECT_FLOAT_EQ(Menu().rankFiller->FillAmount(), 0.5F);
    // A level that needs 0 points must give an empty bar rather than a division by zero.
    Menu().SetRankFiller(3, 0);
    EXPECT_FLOAT_EQ(Menu().rankFiller->FillAmount(), 0);
}

TEST_F(ProgressionPopupsTest, TheLevelUpPopupShowsTheLevelAndClosesASecondAfterOk) {
    Menu().OpenLevelUpPanel(4);
    RunFor(0.8F);
    EXPECT_TRUE(IsVisible("levelUpText"));
    EXPECT_EQ(Menu().levelUpText->GetText(), "4");
    Tap("levelUpOkButton");
    RunFor(0.5F);
    // The panel is still open half a second after OK and gone by 1.2 seconds, which brackets the
    // delay from both sides.
    EXPECT_TRUE(IsOpen(Menu().levelUpHolder));
    RunFor(0.7F);
    EXPECT_FALSE(IsOpen(Menu().levelUpHolder));
}

TEST_F(ProgressionPopupsTest, TheGiftOpensForTwoSecondsBeforeThePrizeAndItsButtonShow) {
    // Goes through one whole reveal first, so that the second would show the car's text, picture
    // or button if anything were left over from it.
    Prize(ItemType::car, "sku_Spinner_Rocket_06");
    OpenAndReveal();
    EXPECT_TRUE(HasText("New car!"));
    Tap("seasonPassCollectButton");

    const SpinnerProduct& prize = Prize(ItemType::arena, "sku_Arena_chevrons");
    Menu().OpenSeasonPassCanvas();
    RunFor(1.5F);
    EXPECT_FALSE(HasText("New car!"));
    EXPECT_FALSE(Menu().unlockedProductImage->Object().IsActive());
    EXPECT_FALSE(Menu().seasonPassCollectButton->IsActive());
    // Brings the total to two seconds: the picture is on, but the button must still wait up to one
    // second more.
    RunFor(0.5F);
    EXPECT_TRUE(Menu().unlockedProductImage->Object().IsActive());
    EXPECT_FALSE(Menu().seasonPassCollectButton->IsActive());
    ASSERT_TRUE(RunUntil([this] { return IsVisible("seasonPassCollectButton"); }, 1));
    // By the time the button shows, the picture must have reached its full size.
    EXPECT_FLOAT_EQ(Menu().unlockedProductImage->Object().LocalScale().x, 1);
    EXPECT_EQ(Menu().unlockedProductImage->Picture(), prize.icon);
    EXPECT_TRUE(HasText("New field!"));
}

TEST_F(ProgressionPopupsTest, CollectingATopperPutsItOnTheCarAndMarksItsCellSeen) {
    const SpinnerProduct& prize = Prize(ItemType::topper, "sku_Topper_03");
    const int index = *Game().markets.hatsMarketList.IndexOf(prize.storeID);
    OpenAndReveal();
    Tap("seasonPassCollectButton");
    EXPECT_FALSE(IsOpen(Menu().seasonPassPop));
    EXPECT_EQ(profile.GetHatID(), index);
    // The car's hat list has no entry for market index 0, so the two are offset by one: market
    // index 3 is hatList[2].
    EXPECT_TRUE(Player().carRoot->hatList[index - 1]->Object().IsActive());
    for (const std::unique_ptr<SceneObject>& child : Menu().storeHatCellHolder->Children()) {
        const Cell* cell = child->Get<Cell>();
        // The holder may also have children that are not cells.
        if (!cell) continue;
        // Exactly the collected topper's cell may be marked as selected, which also catches a mark
        // left on the previous one.
        EXPECT_EQ(cell->selectedIndicator->IsActive(), cell->index == index) << cell->index;
        if (cell->index == index) {
            EXPECT_FALSE(cell->usedDisplay->IsActive());
        }
    }
}

TEST_F(ProgressionPopupsTest, CollectingABallOrAFieldPutsItInTheArena) {
    const SpinnerProduct& ball = Prize(ItemType::ball, "sku_Ball_volleyball");
    OpenAndReveal();
    Tap("seasonPassCollectButton");
    EXPECT_EQ(profile.GetBallID(), *Game().markets.ballMarketList.IndexOf(ball.storeID));

    const SpinnerProduct& field = Prize(ItemType::arena, "sku_Arena_chevrons");
    OpenAndReveal();
    Tap("seasonPassCollectButton");
    const int index = *Game().markets.arenaMarketList.IndexOf(field.storeID);
    EXPECT_EQ(profile.GetArenaID(), index);
    // Fields are indexed directly by the market index, without the offset that hats have.
    EXPECT_TRUE(Game().CurrentArena().fields[index]->IsActive());
}

TEST_F(ProgressionPopupsTest, CollectingACarPutsOnTheNewestCarAndMovesTheTeamColourOn) {
    const SpinnerProduct& car = Prize(ItemType::car, "sku_Spinner_Rocket_06");
    const int colour = profile.GetColorIndex();
    OpenAndReveal();
    Tap("seasonPassCollectButton");
    // Looks the car up by its id, so the check holds if the market list is reordered.
    EXPECT_EQ(Menu().storeCurrentIndex, *Game().markets.spinnerMarketList.IndexOf(car.storeID));
    EXPECT_NE(profile.GetColorIndex(), colour);
}

TEST_F(ProgressionPopupsTest, ASeasonWithoutAPrizeSaysSoAndOkMovesTheTeamColourOn) {
    // The season number is padded to two digits, so 7 must read as "07".
    profile.SetPlayerSeasonsInfo({.current = 7});
    const int colour = profile.GetColorIndex();
    Menu().OpenSeasonPassNoCarCanvas();
    RunFor(0.5F);
    EXPECT_TRUE(inspector.FindText("Welcome to Season 07!").point);
    Tap("seasonPassNoCarOkButton");
    EXPECT_FALSE(IsOpen(Menu().seasonPassPopNoCar));
    EXPECT_NE(profile.GetColorIndex(), colour);
}

}  // namespace

}  // namespace korvalen::arcade
