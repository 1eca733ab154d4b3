#pragma once

#include <string>
#include <vector>

#include "profile/catalogue/stats.h"
#include "sim/settings/asset_links.h"

namespace korvalen {

enum class KorvalenProductType { Car, Hat, Sticker, ball };

enum class Rarity { Common, Rare, Epic, Legendary };

// One item of the catalogue. Its pictures and its model are given as asset names.
struct KorvalenProduct {
    KorvalenProductType type = KorvalenProductType::Car;
    std::string ID;  // the kind, an underscore and a suffix: "car_00"
    std::string displayName;
    Rarity rarity = Rarity::Common;  // colours the card; the odds are the loot tables'
    std::string icon;                // empty when a picture of the model serves
    std::string prefab;
    std::string decal;

    // Cars only. The links are by upgrade level, from 0.
    Stats speed;
    Stats power;
    std::vector<sim::CarSettingsLink> carSettingsLink;

    const std::string& GetPrefab() const { return prefab; }
    const std::string& GetDisplayName() const { return displayName; }
    const std::string& GetDecal() const { return decal; }

    int HighestLevel() const { return static_cast<int>(carSettingsLink.size()) - 1; }

    // A level that the car does not have counts as its nearest one. The profile counts levels from 0, the bots from 1.
    const sim::CarSettingsLink& CarSettingsAtStoredLevel(int level) const;
    const sim::CarSettingsLink& GetCarSettingsByLevel(int level) const { return CarSettingsAtStoredLevel(level - 1); }
};

// The items of one kind, in the order in which the garage shows them. A loaded list is never empty.
struct KorvalenMarketList {
    std::vector<KorvalenProduct> products;

    const KorvalenProduct* FindProductWithID(std::string_view id) const;

    // Ids come from saved profiles and from other players, so an unknown one gets the first item.
    const KorvalenProduct& ProductOrDefault(std::string_view id) const;
    const std::string& GetPrefabWithID(std::string_view id) const { return ProductOrDefault(id).prefab; }
    const std::string& GetDisplayNameWithID(std::string_view id) const { return ProductOrDefault(id).displayName; }

    std::string GetDecalWithId(std::string_view id, const std::string& fallback) const;
};

}  // namespace korvalen
