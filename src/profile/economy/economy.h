#pragma once

#include "profile/cards/car_upgrade_costs.h"
#include "profile/loot/chest.h"
#include "profile/store/products.h"

namespace korvalen {

class AssetStore;
struct Catalogue;

// What everything costs and what every chest holds, from assets/economy/. A service of the scene, which never changes.
struct Economy {
    CarUpgradeCosts upgradecosts;
    ChestList chestList;
    ChestCycle chestCycle;
    std::vector<ScriptedLoot> scriptedLoots;  // the first chests that a player opens, of whatever kind
    Chest freeChest;
    Chest goalChest;
    IngameProductList ingameProducts;
    InappProductsList productList;

    // The catalogue must outlive the result. Throws DataError.
    static Economy Load(const AssetStore& assets, const Catalogue& catalogue);
};

}  // namespace korvalen
