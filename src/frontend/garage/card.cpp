/*
 * Refreshes a garage card from the player's collection. SetDisplay sets what the kinds have in
 * common, then branches to the car or the cosmetic part, and both end in ShowCardCount for the
 * progress bar. Nothing is remembered between calls, so it can be repeated after any change to the
 * collection.
 */
#include "frontend/garage/card.h"

#include <fmt/core.h>

#include "client/gui/kit/theme.h"
#include "engine/scene/scene.h"
#include "frontend/economy/item_look.h"
#include "frontend/garage/stat_display.h"
#include "profile/cards/collection.h"
#include "profile/catalogue/catalogue.h"

namespace korvalen {
namespace {

constexpr Color kLockedTint = Color::Rgb(0x7482B0);

}  // namespace

void Card::SetDisplay() {
    const bool isUnlocked = _collection.IsUnlocked(linkedProduct);
    _lockedImage->SetActive(!isUnlocked);
    _displayImage->SetColor(isUnlocked ? kWhite : kLockedTint);
    _check_mark->SetActive(_collection.IsEquipped(linkedProduct));
    // The car-only handles are filled by BuildCarDetails for cars alone, so ShowCar must not run
    // for another kind.
    if (linkedProduct.type == KorvalenProductType::Car) {
        ShowCar();
    } else {
        ShowCosmetic();
    }
}

void Card::ShowCosmetic() {
    // Whatever is not a car is measured against hatCost, stickers included.
    ShowCardCount(_collection.RecordOf(linkedProduct).card, _collection.Costs().hatCost, "unlocked",
                  _collection.IsUnlocked(linkedProduct));
}

void Card::ShowCar() {
    const InventoryData& data = _collection.RecordOf(linkedProduct);
    const bool isAtMax = _collection.IsAtHighestLevel(linkedProduct);
    // Levels are stored from zero: a stored 0 reads "Level 1".
    _levelText->SetText(isAtMax ? "Max" : fmt::format("Level {}", data.level + 1));

    const GlobalStats& scale = GetScene().Services().Get<const Catalogue>().globalStats;
    _speedDisplay->SetValues(linkedProduct.speed, scale.globalSpeed, data.level);
    _powerDisplay->SetValues(linkedProduct.power, scale.globalPower, data.level);

    const UpgradeCost cost = _collection.NextUpgradeOf(linkedProduct);
    // A locked car has no next level to show, even if a cost exists for it.
    const bool hasNextLevel = !isAtMax && cost.Exists() && _collection.IsUnlocked(linkedProduct);
    const bool canUpgrade = _collection.GetCanUpgrade(linkedProduct);
    _cardsHolder->SetActive(hasNextLevel);
    _coinsCostHolder->SetActive(hasNextLevel && cost.coins > 0);
    _upgrade_available->SetActive(canUpgrade);
    _glint->SetActive(canUpgrade);
    ShowCardCount(data.card, cost.cards, "upgrade", canUpgrade);
    ShowPrice(*_coinsCostDisplayText, cost.coins, canUpgrade);
}

void Card::ShowCardCount(int held, int needed, const char* whenComplete, bool isComplete) {
    _totalcardsDisplayText->SetText(isComplete ? whenComplete : fmt::format("{}/{}", held, needed));
    // The casts come before the division; with integers, 3 of 4 cards would give 0 and not 0.75.
    _cardsFiller->SetFillAmount(static_cast<float>(held) / static_cast<float>(needed));
    // The colour looks at the cards alone, while the text looks at isComplete. A car with 12 of 10
    // cards but too few coins has a full bar in the confirm colour that still reads "12/10".
    _cardsFiller->SetColor(held >= needed ? theme::kConfirm : theme::kHomeTeam);
}

}  // namespace korvalen
