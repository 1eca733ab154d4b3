/*
 * Runs the buttons of the enlarged card: upgrading, equipping and taking off its item. A change
 * goes to the collection or, through Wear, to the profile and the settings manager.
 * RefreshAllCards then brings the garage up to date and calls SetDisplay on the open preview as
 * well.
 */
#include "frontend/garage/card_preview.h"

#include "base/log.h"
#include "client/gui/kit/motion.h"
#include "engine/ui/widgets/button.h"
#include "frontend/economy/item_look.h"
#include "frontend/garage/card.h"
#include "frontend/garage/cards_handler.h"
#include "frontend/match_settings/orvo_settings_manager.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "profile/catalogue/korvalen_product.h"
#include "profile/data/data_manager.h"

namespace korvalen {

void CardPreview::SetDisplay() {
    const KorvalenProduct& item = _card->linkedProduct;
    Collection& collection = _cards.GetCollection();
    const bool isCar = item.type == KorvalenProductType::Car;
    const bool hasCards = collection.GetUpgradeButtonState(item);
    // This is never true for a car, so a car can be replaced by another but not taken off.
    const bool canTakeOff = !isCar && collection.IsEquipped(item);

    _card->SetDisplay();
    _upgradeButton->Object().SetActive(hasCards);
    ShowPrice(*_upgradePriceText, collection.NextUpgradeOf(item).coins, collection.GetCanUpgrade(item));
    // The hint appears for a car that is short of cards, not for one at its highest level, where
    // more cards would not help.
    _hintText->Object().SetActive(isCar && !hasCards && !collection.IsAtHighestLevel(item));
    _equipButton->SetActive(!canTakeOff);
    _unequipButton->SetActive(canTakeOff);
}

void CardPreview::OnUpgradeButtonPressed() {
    const KorvalenProduct& car = _card->linkedProduct;
    Collection& collection = _cards.GetCollection();
    // A refused upgrade is treated as a lack of coins and leads to the menu's coin button.
    if (!collection.Upgrade(car)) {
        log::Debug("<color=red>[Data]</color> : Do not have enought coins");
        return OrvoMenuManager::Instance()->OnCoinPlusButtonPressed();
    }

    kit::PlayClickAnimation(*_upgradeButton);
    Celebrate();
    // A car's settings depend on its level, so an equipped car has to be put on again to get the
    // new ones. Upgrade must have run first, because Wear reads the level from the record.
    if (collection.IsEquipped(car)) Wear(car.ID);
    _cards.RefreshAllCards();
}

void CardPreview::OnEquipButtonPressed() {
    Wear(_card->linkedProduct.ID);
    _cards.RefreshAllCards();
    OrvoMenuManager::Instance()->OneHomeButtonPressed();
}

void CardPreview::OnUnEquipButtonPressed() {
    Wear(kNone);
    _cards.RefreshAllCards();
    OrvoMenuManager::Instance()->OneHomeButtonPressed();
}

// The card's item decides the kind, and id decides what is worn. Each kind that can be worn is
// written twice: to the profile and to the settings manager.
void CardPreview::Wear(const std::string& id) {
    DataManager& profile = *DataManager::Instance();
    OrvoSettingsManager& hub = *OrvoSettingsManager::Instance();
    const KorvalenProduct& item = _card->linkedProduct;
    switch (item.type) {
        case KorvalenProductType::Car:
            profile.SetCarID(id);
            hub.SetCarID(id);
            return hub.SetCarSettings(item.CarSettingsAtStoredLevel(_cards.GetCollection().RecordOf(item).level).Guid);
        case KorvalenProductType::Hat: profile.SetHatGUID(id); return hub.SpawnMenuHat(id);
        case KorvalenProductType::Sticker: profile.SetStickerGUID(id); return hub.SetSticker(id);
        // Balls are not worn from here, so the call does nothing.
        case KorvalenProductType::ball: return;
    }
}

}  // namespace korvalen
