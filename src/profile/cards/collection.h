#pragma once

#include <map>
#include <string>

#include "profile/cards/car_upgrade_costs.h"
#include "profile/data/player_data.h"

namespace korvalen {

class Scene;
struct KorvalenProduct;

// What the player has of each item, and the upgrading of cars. It needs the Economy, RunSwitches, PlayerAccount and
// EconomyAnalytics services.
//
// In development mode every car is owned, and an upgrade needs no cards: it takes them all the same, from records
// that last only for the run, and is not paid for.
class Collection {
public:
    explicit Collection(Scene& scene) : _scene(scene) {}

    const InventoryData& RecordOf(const KorvalenProduct& item) { return EditRecord(item); }
    const CarUpgradeCosts& Costs() const;
    UpgradeCost NextUpgradeOf(const KorvalenProduct& car) { return Costs().GetUpgradeCost(RecordOf(car).level); }

    // A car that the player owns, or a cosmetic with all its cards.
    bool IsUnlocked(const KorvalenProduct& item);
    bool IsEquipped(const KorvalenProduct& item) const;
    bool IsAtHighestLevel(const KorvalenProduct& car);

    // Whether there is a next level and the cards for it; and whether the coins are there as well.
    bool GetUpgradeButtonState(const KorvalenProduct& item);
    bool GetCanUpgrade(const KorvalenProduct& item);

    // False, with nothing paid, unless GetCanUpgrade.
    bool Upgrade(const KorvalenProduct& car);

    bool IsDevelopment() const;

private:
    InventoryData& EditRecord(const KorvalenProduct& item);

    Scene& _scene;
    std::map<std::string, InventoryData> _developmentRecords;
};

}  // namespace korvalen
