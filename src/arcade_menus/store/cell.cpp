/*
 * Fills a store cell from its product and carries out a press on it. Init copies the product's
 * lock state into the cell's fields, and a later press acts on those fields, not on the product's
 * present state, so Init must run again after an unlock. A press on a locked item leads to the
 * promotion canvas or the info popup and returns before the profile is written. A press on an
 * unlocked one flags it as used, selects it among its siblings, saves the choice and applies it to
 * the scene.
 */
#include "arcade_menus/store/cell.h"

#include <cmath>

#include "arcade/arena/arena.h"
#include "arcade/ball/ball.h"
#include "arcade/car/rocket_car.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "arcade_menus/menu/menu_manager.h"
#include "client/car/car_root.h"
#include "client/gui/kit/model_portrait.h"
#include "client/gui/kit/motion.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "profile/data/data_manager.h"

namespace korvalen::arcade {

namespace {

// The item of each kind that is in use.
int InUse(ItemType type) {
    const DataManager& profile = *DataManager::Instance();
    switch (type) {
        // The car comes from the menu's current choice, while the other three kinds are read from
        // the profile.
        case ItemType::car: return MenuManager::Instance()->storeCurrentIndex;
        case ItemType::topper: return profile.GetHatID();
        case ItemType::ball: return profile.GetBallID();
        case ItemType::arena: return profile.GetArenaID();
    }
    return 0;
}

void MarkUsed(ItemType type, std::string_view id) {
    DataManager& profile = *DataManager::Instance();
    switch (type) {
        case ItemType::car: return profile.SetSpinnerSKUIsUsed(id, true);
        case ItemType::topper: return profile.SetHatSKUIsUsed(id, true);
        case ItemType::ball: return profile.SetBallSKUIsUsed(id, true);
        case ItemType::arena: return profile.SetArenaSKUIsUsed(id, true);
    }
}

}  // namespace

void ShowItemIcon(ui::Image& image, const std::string& icon) {
    if (icon.ends_with(".json")) return kit::ShowModelPortrait(image, icon);
    image.SetPicture(icon);
}

void Cell::Init(const std::string& sku, int index_, ItemType type) {
    DataManager& profile = *DataManager::Instance();
    MenuManager& menu = *MenuManager::Instance();
    skuID = sku;
    index = index_;
    // Named after its item, so that a cell can be found as a player finds it, by what it holds.
    Object().SetName(sku);
    itemType = type;
    // at() throws for an index outside the list, so the index must be a place in the catalogue of
    // this same kind.
    SpinnerProduct& product = GameManager::Instance()->markets.Of(type).products.at(index);
    selectedIndicator->SetActive(index == InUse(type));

    // The notice's bubble stays until the player looks at the store or at the car itself.
    const UIDisplay display =
        menu.storeAlternatePanel->IsActive() ? menu.DisplayOf(product) : product.GetUIDisplay(profile);
    infoString = display.infoString;
    sliderAmount = display.sliderAmount;
    sliderTextUI = display.sliderTextUI;
    openPanel = display.openPanel;
    isRewarded = display.isRewarded;
    isCoin = display.isCoin;
    isPremium = display.isPremium;
    ShowItemIcon(*icon, display.icon);
    ShowItemIcon(*blocker, display.icon);

    infoBubble->SetActive(openPanel && !isCoin && !isPremium);
    infoText->SetText(infoString + "  " + sliderTextUI);
    costDisplay->SetActive(openPanel && isCoin);
    premiumDisplay->SetActive(isPremium);
    lightRay->SetActive(false);

    // The default skin is flagged as used on each Init, so it never shows the marker that other
    // unlocked cars carry until their own flag is set.
    if (skuID == SpinnerMarketList::kDefaultSkin) {
        profile.SetSpinnerSKUIsUsed(skuID, true);
        usedDisplay->SetActive(false);
    } else {
        usedDisplay->SetActive(type == ItemType::car && !openPanel && !profile.GetSpinnerSKUIsUsed(skuID));
    }

    blocker->Object().SetActive(openPanel && !isPremium);
    if (isCoin) costText->SetText(std::to_string(product.need));
    // NaN would pass through the subtraction below, so it becomes 1, which leaves nothing of the
    // blocker. An amount of 0.25 leaves 0.75 of it over the icon. The replaced value stays in the
    // field, so the popup receives it too.
    if (std::isnan(sliderAmount)) sliderAmount = 1;
    blocker->SetFillAmount(1 - sliderAmount);

    // Init can run again on the same cell, as it does after a purchase. Without the clearing, one
    // press would then run the handler twice.
    ownButton->onClick.Clear();
    ownButton->onClick.Subscribe(*this, [this] {
        OnSpinnerButtonPressed();
        kit::PlayClickAnimation(*ownButton);
    });
}

void Cell::OnSpinnerButtonPressed() {
    MenuManager& menu = *MenuManager::Instance();
    // Tested before the general locked case, which would otherwise open the info popup for a
    // premium item.
    if (openPanel && isPremium) return menu.OpenPromoCanvas();
    if (openPanel) {
        return menu.OpenStore2Panel(GameManager::Instance()->markets.Of(itemType).products.at(index).icon, infoString,
                                    sliderAmount, sliderTextUI, isRewarded, skuID, *this, isCoin);
    }

    MarkUsed(itemType, skuID);
    usedDisplay->SetActive(false);
    // Only cells under the same parent are visited, so the selection marks of the other kinds stay
    // as they are.
    for (const std::unique_ptr<SceneObject>& sibling : Object().Parent()->Children()) {
        if (Cell* cell = sibling->Get<Cell>()) cell->selectedIndicator->SetActive(cell == this);
    }

    DataManager& profile = *DataManager::Instance();
    GameManager& game = *GameManager::Instance();
    switch (itemType) {
        case ItemType::car:
            profile.SetSkinID(index);
            menu.storeCurrentIndex = index;
            PlayersManager::Instance()->Reset();
            game.SpawnPlayer(false, 1);
            // This check and ShowStorePanel both read the current player, so they come after the
            // respawn.
            menu.ColorPaletteButonStateCheck(index);
            menu.CloseStore2Panel();
            // Play must follow the car now on the turntable, which may have replaced a locked one.
            menu.ShowStorePanel(index);
            break;
        case ItemType::topper:
            profile.SetHatID(index);
            // Without a car only the profile changes. The car counts its hats one below the
            // store's places: place 3 gives hat 2, and place 0 gives -1.
            if (const Handle<RocketCar>& car = PlayersManager::Instance()->currentPlayer)
                car->carRoot->SetHat(index - 1);
            break;
        case ItemType::ball:
            profile.SetBallID(index);
            game.ball->SetBallWithID(index);
            break;
        case ItemType::arena:
            profile.SetArenaID(index);
            game.CurrentArena().ChangeFieldWithID(index);
            break;
    }
}

}  // namespace korvalen::arcade
