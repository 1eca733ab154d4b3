/*
 * Tells which items are unlocked, equipped or ready for an upgrade, and carries out car upgrades.
 * The questions build on one another: Upgrade asks GetCanUpgrade, which adds the coins to what
 * GetUpgradeButtonState asks about level and cards. In development, edits go to records held by
 * this object instead of the player's profile.
 */
#include "profile/cards/collection.h"

#include "engine/scene/scene.h"
#include "profile/catalogue/korvalen_product.h"
#include "profile/data/data_manager.h"
#include "profile/economy/economy.h"
#include "profile/economy/economy_hooks.h"
#include "profile/setup/run_switches.h"
#include "protocol/secrets.h"

namespace korvalen {

const CarUpgradeCosts& Collection::Costs() const {
    return _scene.Services().Get<const Economy>().upgradecosts;
}

bool Collection::IsDevelopment() const {
    return _scene.Services().Get<RunSwitches>().development;
}

InventoryData& Collection::EditRecord(const KorvalenProduct& item) {
    // try_emplace makes the record on first use and returns the same one afterwards, with the
    // edits made so far.
    if (IsDevelopment()) return _developmentRecords.try_emplace(item.ID, InventoryData{.ID = item.ID}).first->second;
    return DataManager::Instance()->AddNewInventoryToData(item.ID);
}

bool Collection::IsUnlocked(const KorvalenProduct& item) {
    // Hats and stickers are unlocked by cards alone: at a cost of 10, nine cards leave one locked
    // and the tenth opens it.
    if (item.type != KorvalenProductType::Car) return RecordOf(item).card >= Costs().hatCost;
    return IsDevelopment() || DataManager::Instance()->OwnsCar(item.ID);
}

bool Collection::IsEquipped(const KorvalenProduct& item) const {
    const DataManager& profile = *DataManager::Instance();
    return item.ID == profile.GetCarID() || item.ID == profile.GetHatGUID() || item.ID == profile.GetStickerGUID();
}

bool Collection::IsAtHighestLevel(const KorvalenProduct& car) {
    return RecordOf(car).level >= car.HighestLevel();
}

bool Collection::GetUpgradeButtonState(const KorvalenProduct& item) {
    if (item.type != KorvalenProductType::Car || IsAtHighestLevel(item)) return false;
    const UpgradeCost cost = NextUpgradeOf(item);
    // Exists has to be asked first: a missing cost is -1 cards, which a count of 0 would already
    // meet.
    return cost.Exists() && (IsDevelopment() || RecordOf(item).card >= cost.cards);
}

bool Collection::GetCanUpgrade(const KorvalenProduct& item) {
    return GetUpgradeButtonState(item) &&
           _scene.Services().Get<PlayerAccount>().GetTotalCoin() >= NextUpgradeOf(item).coins;
}

bool Collection::Upgrade(const KorvalenProduct& car) {
    if (!GetCanUpgrade(car)) return false;
    const UpgradeCost cost = NextUpgradeOf(car);
    // No coins are taken here, though GetCanUpgrade has asked for them.
    if (IsDevelopment()) {
        InventoryData& record = EditRecord(car);
        record.card -= cost.cards;
        ++record.level;
        return true;
    }

    // The back end keeps the coins in a file of its own, so they are owed in the save that raises the level, and paid
    // from there once saved: a kill between the two files neither keeps the old level for the coins nor pays them
    // twice.
    DataManager& profile = *DataManager::Instance();
    const bool isSaved = profile.ChangeTogether([&] {
        InventoryData& record = EditRecord(car);
        record.card -= cost.cards;
        ++record.level;
        // A price is a grant below zero: 50 coins are owed as -50. The random part of the ID tells
        // apart two upgrades of the same car.
        profile.AddOwedGrant({.ID = "upgrade " + protocol::SecureRandomHex(8), .coin = -cost.coins, .from = car.ID});
    });
    // Without a save there is no debt on record, so nothing is paid.
    if (isSaved) _scene.Services().Get<PlayerAccount>().PayOwedGrants();
    _scene.Services().Get<EconomyAnalytics>().LogCarUpgrade(car.ID);
    return true;
}

}  // namespace korvalen
