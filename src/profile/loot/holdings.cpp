/*
 * Tells whether more cards of an item would still be of use, by comparing the player's inventory
 * record with the upgrade costs. An item without a record is judged as a default one, so callers
 * needn't check for it first.
 */
#include "profile/loot/holdings.h"

#include <algorithm>

#include "base/log.h"
#include "profile/cards/car_upgrade_costs.h"
#include "profile/catalogue/korvalen_product.h"

namespace korvalen {

InventoryData Holdings::RecordOf(const std::string& itemID) const {
    const auto record = std::ranges::find(_player.inventoryDatas, itemID, &InventoryData::ID);
    return record != _player.inventoryDatas.end() ? *record : InventoryData{.ID = itemID};
}

bool Holdings::CanUseCarCards(const std::string& carID) const {
    const InventoryData record = RecordOf(carID);
    if (record.level >= _cars.ProductOrDefault(carID).HighestLevel()) {
        log::Debug("<color=cyan>[Data]</color> {} is at max level", carID);
        return false;
    }
    // Reaching the total exactly is already enough, and that total is the same for each car.
    if (record.card >= _costs.GetTotalCardsNeed()) {
        log::Debug("<color=cyan>[Data]</color> {} has enough cards to full upgrade", carID);
        return false;
    }
    return true;
}

bool Holdings::CanUseCosmeticCards(const std::string& itemID) const {
    return RecordOf(itemID).card < _costs.hatCost;
}

}  // namespace korvalen
