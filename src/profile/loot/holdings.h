#pragma once

#include <string>
#include <vector>

#include "profile/data/player_data.h"

namespace korvalen {

struct CarUpgradeCosts;
struct KorvalenMarketList;

// What a player has already, as far as it decides what a chest may still give. It lives for one roll.
class Holdings {
public:
    Holdings(const PlayerData& player, const KorvalenMarketList& cars, const CarUpgradeCosts& costs)
        : ownedCars(player.ownedCarsIDs), _player(player), _cars(cars), _costs(costs) {}

    bool CanUseCarCards(const std::string& carID) const;
    bool CanUseCosmeticCards(const std::string& itemID) const;

    // With any that the roll has brought.
    std::vector<std::string> ownedCars;

private:
    InventoryData RecordOf(const std::string& itemID) const;

    const PlayerData& _player;
    const KorvalenMarketList& _cars;
    const CarUpgradeCosts& _costs;
};

}  // namespace korvalen
