/*
 * Builds the catalogue from catalogue.json and finds items in it by id. Load makes one
 * CatalogueReader, which reads the four lists in turn and checks each item as it goes, so the
 * first wrong entry throws and no half-read catalogue gets out. Asset names are checked against
 * the asset store, and car settings against the simulation's own assets. Find relies on the id
 * rules that are enforced during reading.
 */
#include "profile/catalogue/catalogue.h"

#include "profile/catalogue/asset_name.h"
#include "profile/data/player_data.h"
#include "sim/settings/car_settings.h"

namespace korvalen {
namespace {

class CatalogueReader {
public:
    CatalogueReader(const AssetStore& assets, const lockstep::AssetDatabase& simulationAssets)
        : _assets(assets), _simulationAssets(simulationAssets) {}

    KorvalenMarketList ReadList(const DataNode& node, KorvalenProductType type, const std::string& prefix) const {
        KorvalenMarketList list;
        for (const DataNode& item : node.Elements()) {
            KorvalenProduct product = ReadProduct(item, type);
            item["ID"].Require(product.ID.starts_with(prefix), "must begin with " + prefix);
            // The id is looked up before the product is added; afterwards the product would find
            // itself, and every id would count as used twice.
            item["ID"].Require(!list.FindProductWithID(product.ID), "is used twice");
            list.products.push_back(std::move(product));
        }
        node.Require(!list.products.empty(), "must hold an item");
        return list;
    }

private:
    KorvalenProduct ReadProduct(const DataNode& node, KorvalenProductType type) const {
        KorvalenProduct product{
            .type = type, .ID = node["ID"].AsString(), .displayName = node["displayName"].AsString()};
        product.rarity = node["rarity"].AsOneOf<Rarity>({{"common", Rarity::Common},
                                                         {"rare", Rarity::Rare},
                                                         {"epic", Rarity::Epic},
                                                         {"legendary", Rarity::Legendary}});
        // A sticker's decal doubles as its icon and it gets no prefab; the other kinds get no
        // decal.
        if (type == KorvalenProductType::Sticker) {
            product.icon = product.decal = ReadAssetName(node["decal"], _assets);
        } else {
            product.prefab = ReadAssetName(node["prefab"], _assets);
        }
        // Comes after the decal, so that an icon of its own replaces the one a sticker was given
        // above.
        if (node.Has("icon")) product.icon = ReadAssetName(node["icon"], _assets);
        if (type == KorvalenProductType::Car) ReadCarValues(node, product);
        return product;
    }

    void ReadCarValues(const DataNode& node, KorvalenProduct& car) const {
        node.Get("speed", car.speed);
        node.Get("power", car.power);
        const DataNode levels = node["carSettingsLink"];
        // Order matters: the place in the list is the upgrade level, so a car with three links has
        // levels 0 to 2.
        for (const DataNode& level : levels.Elements()) {
            level.Require(_simulationAssets.Find<sim::CarSettings>(level.AsString()), "names no car settings");
            car.carSettingsLink.emplace_back(level.AsString());
        }
        levels.Require(!car.carSettingsLink.empty(), "must hold a level");
    }

    const AssetStore& _assets;
    const lockstep::AssetDatabase& _simulationAssets;
};

}  // namespace

Catalogue Catalogue::Load(const AssetStore& assets, const lockstep::AssetDatabase& simulationAssets) {
    const CatalogueReader reader(assets, simulationAssets);
    const DataNode data = assets.ReadData("catalogue.json");
    Catalogue catalogue{.carsList = reader.ReadList(data["cars"], KorvalenProductType::Car, "car_"),
                        .hatsList = reader.ReadList(data["hats"], KorvalenProductType::Hat, "hat_"),
                        .stickerList = reader.ReadList(data["stickers"], KorvalenProductType::Sticker, "sticker_"),
                        .ballsList = reader.ReadList(data["balls"], KorvalenProductType::ball, "ball_"),
                        .globalStats = data["globalStats"].As<GlobalStats>(),
                        .emptyDecal = ReadAssetName(data["emptyDecal"], assets)};
    // The profile gives this car to new players and to those with no car set, so the catalogue
    // must hold it.
    data["cars"].Require(catalogue.carsList.FindProductWithID(kStarterCarId),
                         std::string("must hold ") + kStarterCarId);
    return catalogue;
}

// Ids cannot clash between loaded lists, as each list demands its own prefix, so the order of the
// search does not change the result.
const KorvalenProduct* Catalogue::Find(std::string_view id) const {
    for (const KorvalenMarketList* list : {&carsList, &hatsList, &stickerList, &ballsList}) {
        if (const KorvalenProduct* product = list->FindProductWithID(id)) return product;
    }
    return nullptr;
}

}  // namespace korvalen
