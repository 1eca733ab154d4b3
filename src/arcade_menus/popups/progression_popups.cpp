/*
 * Shows the player's progress: level and rank ring, the level-up and season popups, and the name
 * on the king's banner. The season popup starts a routine that reveals the prize and then frees
 * the collect button; collecting closes the popup and, for a topper, ball or arena, puts the item
 * on. The prize shown is the seasons manager's current product, but the item put on is the last in
 * the profile's unlocked list, so the prize must be unlocked before it is collected. Widgets and
 * shared services are reached through Menu().
 */
#include "arcade_menus/popups/progression_popups.h"

#include <fmt/core.h>

#include "arcade/arena/arena.h"
#include "arcade/ball/ball.h"
#include "arcade/car/rocket_car.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menu/localized.h"
#include "arcade_menus/menu/menu_manager.h"
#include "arcade_menus/seasons/seasons_manager.h"
#include "arcade_menus/store/cell.h"
#include "client/car/car_root.h"
#include "client/gui/kit/model_portrait.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/widget_tweens.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "frontend/menu/widgets/notification_bubble.h"
#include "profile/data/data_manager.h"

namespace korvalen::arcade {

namespace {

// With the reveal below, the collect button appears 1.8 + 0.5 = 2.3 seconds after the routine
// starts.
constexpr float kGiftSeconds = 1.8F;
constexpr float kRevealSeconds = 0.5F;
constexpr float kCloseLevelUpDelay = 1;
constexpr float kKingX = 900;
constexpr float kKingSeconds = 0.1F;

void ShowProductIcon(ui::Image& image, const std::string& icon) {
    // An icon name ending in .json is a model and gets drawn as a portrait; other names are taken
    // as pictures.
    if (icon.ends_with(".json")) return kit::ShowModelPortrait(image, icon, 2);
    image.SetPicture(icon);
}

// Member pointers to the three profile calls that differ between kinds, so that EquipNewest needs
// only one body.
struct EquipKind {
    const std::vector<std::string>& (DataManager::*unlocked)() const;
    void (DataManager::*markUsed)(std::string_view, bool);
    void (DataManager::*save)(int);
};

// A car has no entry of its own and would get the arena's calls, so pass only toppers, balls and
// arenas.
EquipKind KindOf(ItemType type) {
    switch (type) {
        case ItemType::topper:
            return {&DataManager::GetAllUnlockedHats, &DataManager::SetHatSKUIsUsed, &DataManager::SetHatID};
        case ItemType::ball:
            return {&DataManager::GetAllUnlockedBalls, &DataManager::SetBallSKUIsUsed, &DataManager::SetBallID};
        case ItemType::arena:
        default: return {&DataManager::GetAllUnlockedArenas, &DataManager::SetArenaSKUIsUsed, &DataManager::SetArenaID};
    }
}

// Puts on the newest unlocked item of a kind, and marks its cell in the store as chosen and seen.
void EquipNewest(ItemType type, const Handle<SceneObject>& holder) {
    MenuManager& menu = Menu();
    DataManager& profile = *DataManager::Instance();
    GameManager& game = *GameManager::Instance();
    // Cleared before the early returns, so the bubble goes to 0 even if nothing can be put on.
    if (menu.store2NotifyBubble) menu.store2NotifyBubble->Show(0);

    const EquipKind kind = KindOf(type);
    const std::vector<std::string>& unlocked = (profile.*kind.unlocked)();
    if (unlocked.empty()) return;
    // The newest item is the last in the list, hence the check for an empty one first. An item
    // that its market does not list ends the call before anything is saved.
    const std::optional<int> index = game.markets.Of(type).IndexOf(unlocked.back());
    if (!index) return;

    // Without a holder only the store's cells are skipped; the item is still saved and put on.
    if (holder) {
        for (const std::unique_ptr<SceneObject>& child : holder->Children()) {
            Cell* cell = child->Get<Cell>();
            if (!cell) continue;
            // Set on each cell before the others are passed over, so the former choice loses its
            // mark.
            if (cell->selectedIndicator) cell->selectedIndicator->SetActive(cell->index == *index);
            if (cell->index != *index) continue;
            (profile.*kind.markUsed)(cell->skuID, true);
            if (cell->usedDisplay && cell->usedDisplay->IsActive()) cell->usedDisplay->SetActive(false);
        }
    }
    (profile.*kind.save)(*index);

    switch (type) {
        // Store index 3 becomes hat 2, and index 0 becomes -1. With no player's car present the
        // choice is only saved. Balls and arenas use the index unshifted.
        case ItemType::topper:
            // The store's first topper is none, and a car's first hat is the store's second topper.
            if (const Handle<RocketCar>& car = PlayersManager::Instance()->currentPlayer; car && car->carRoot)
                car->carRoot->SetHat(*index - 1);
            break;
        case ItemType::ball: game.ball->SetBallWithID(*index); break;
        case ItemType::arena: game.CurrentArena().ChangeFieldWithID(*index); break;
        case ItemType::car: break;
    }
}

}  // namespace

// The number stands above the word, so the badge's text takes two lines.
void ProgressionPopups::SetRankText(int playerLevel) {
    if (!playerLevelText) return;
    if (!playerLevelText->Style().wraps) {
        TextStyle style = playerLevelText->Style();
        style.wraps = true;
        playerLevelText->SetStyle(style);
    }
    playerLevelText->SetText(fmt::format("<size=75>{0}</size>\nLvl", playerLevel));
}

void ProgressionPopups::SetRankFiller(float fill, float total) {
    // 30 of 120 gives 0.25; a total of 0 empties the ring instead of dividing by zero.
    if (rankFiller) rankFiller->SetFillAmount(total > 0 ? fill / total : 0);
}

void ProgressionPopups::OpenLevelUpPanel(int level) {
    if (!levelUpHolder) return;
    levelUpHolder->Object().SetActive(true);
    levelUpText->SetText(std::to_string(level));
    levelUpHolder->SetAlpha(1);
    Menu().GetScene().GetTweens().Restart("level_up");
}

void ProgressionPopups::OnCloseLevelUp() {
    // The popup stays for one more second; the lambda looks the menu up only when it runs.
    Menu().Invoke("close_level_up", kCloseLevelUpDelay, [] { Menu().CloseLevelUpPanel(); });
}

void ProgressionPopups::OpenSeasonPassCanvas() {
    if (!seasonPassPop) return;
    Tweens& tweens = Menu().GetScene().GetTweens();
    seasonPassPop->Object().SetActive(true);
    // Off until RevealSeasonItem ends, so the prize can't be collected before it is seen.
    seasonPassCollectButton->SetActive(false);
    tweens.Restart("season_pass");
    unlockedProductImage->Object().SetActive(false);
    seasonPassPop->SetAlpha(1);
    tweens.Restart("gift_open");
    if (_seasonPassText) _seasonPassText->SetText(SeasonReachedText());
    // The gift keeps its secret until it opens, rather than naming the last season's prize.
    if (_seasonItemText) _seasonItemText->SetText("");
    Menu().StartRoutine(RevealSeasonItem());
}

Routine ProgressionPopups::RevealSeasonItem() {
    // The last reveal left the scale at 1, so it goes back to 0 for the image to grow again.
    unlockedProductImage->Object().SetLocalScale(0);
    co_await Wait(kGiftSeconds);

    unlockedProductImage->Object().SetActive(true);
    tween::Scale(unlockedProductImage->Object(), 1, kRevealSeconds);
    // Read after the wait, so a product set while the gift opens still counts, and the pointer is
    // not used beyond the next wait.
    const SpinnerProduct* product = SeasonsManager::Instance()->currentProduct;
    if (product) ShowProductIcon(*unlockedProductImage, product->icon);
    if (_seasonItemText) _seasonItemText->SetText(product ? ItemWord(product->itemType) : "");
    co_await Wait(kRevealSeconds);

    // Comes even without a product; collecting then just closes the popup.
    seasonPassCollectButton->SetActive(true);
}

std::string ProgressionPopups::SeasonReachedText() {
    const int season = DataManager::Instance()->GetPlayerSeasonInfo().current;
    return LocalizedFormat("season_welcome", season);
}

std::string ProgressionPopups::ItemWord(ItemType type) {
    switch (type) {
        case ItemType::car: return Localized("new_car");
        case ItemType::topper: return Localized("new_topper");
        case ItemType::ball: return Localized("new_ball");
        case ItemType::arena: return Localized("new_field");
    }
    // Reached only by a value outside the enum, as the four cases return.
    return "";
}

// Plays the same season_pass tween as the popup with a gift, but starts no reveal.
void ProgressionPopups::OpenSeasonPassNoCarCanvas() {
    if (!seasonPassPopNoCar) return;
    seasonPassPopNoCar->Object().SetActive(true);
    if (_seasonPassNoCarText) _seasonPassNoCarText->SetText(SeasonReachedText());
    Menu().GetScene().GetTweens().Restart("season_pass");
    seasonPassPopNoCar->SetAlpha(1);
}

void ProgressionPopups::OnSeasonPassCollectButtonPressed() {
    MenuManager& menu = Menu();
    // Closes before the product is checked, so a missing one can't leave the popup open.
    menu.CloseSeasonPassCanvas();
    const SpinnerProduct* product = SeasonsManager::Instance()->currentProduct;
    if (!product) return;
    switch (product->itemType) {
        case ItemType::topper: return OnHatChange();
        case ItemType::ball: return OnBallChange();
        case ItemType::arena: return OnArenaChange();
        // A car goes through the menu's own handlers, since EquipNewest has no calls for it.
        case ItemType::car:
            menu.OnNotificationButtonPressed();
            menu.OnColorChange();
            return;
    }
}

void ProgressionPopups::OnSeasonPassNoCarOKButtonPressed() {
    Menu().CloseSeasonPassNoCarCanvas();
    Menu().OnColorChange();
}

// The cell holders belong to another part of the menus, so they are fetched through Menu().
void ProgressionPopups::OnHatChange() {
    EquipNewest(ItemType::topper, Menu().storeHatCellHolder);
}

void ProgressionPopups::OnBallChange() {
    EquipNewest(ItemType::ball, Menu().storeBallCellHolder);
}

void ProgressionPopups::OnArenaChange() {
    EquipNewest(ItemType::arena, Menu().storeArenaCellHolder);
}

void ProgressionPopups::ChangeKingName(const std::string& s) {
    if (!kingText) return;
    if (SceneObject* banner = kingText->Object().Parent()) {
        // Two yoyo loops are one trip out to 900 and one back, 0.2 seconds in all.
        tween::AnchoredX(ui::RectOf(*banner), kKingX, kKingSeconds).SetLoops(2, Loop::Yoyo);
    }
    // Set even if the text has no parent to move.
    kingText->SetText(s);
}

}  // namespace korvalen::arcade
