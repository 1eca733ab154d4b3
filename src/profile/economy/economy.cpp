/*
 * Builds the Economy from three JSON files, checking each value against its limits, the catalogue
 * and the tables read before it. Economy::Load runs a temporary EconomyReader, whose Read fills
 * one Economy step by step and then moves it out. The upgrades are checked against the cars of the
 * catalogue, and the chests come before the store because offers may name a chest. The finished
 * loot tables keep pointers to the catalogue's lists.
 */
#include "profile/economy/economy.h"

#include <algorithm>

#include "profile/catalogue/asset_name.h"
#include "profile/catalogue/catalogue.h"

namespace korvalen {
namespace {

// Small enough that no sum of them overflows.
constexpr int kLargestAmount = 1'000'000;
// Bounds a chest's iterationSize as well as its car and cosmetic rolls.
constexpr int kMostRolls = 100;

// Callers pass 1 as the least where nothing would make no sense, as for the cards of an upgrade,
// the count of a scripted loot or the gems of a pack. Prices may be 0.
int ReadAmount(const DataNode& node, int least = 0) {
    return node.AsInt(least, kLargestAmount);
}

// Keeps the order of the file. The decltype only finds the type that read returns; read is never
// run on the list itself.
template <class Reader>
auto ReadEach(const DataNode& list, Reader read) {
    std::vector<decltype(read(list))> values;
    for (const DataNode& element : list.Elements()) values.push_back(read(element));
    return values;
}

// For a list whose elements are told apart by one member.
void RequireDistinct(const DataNode& list, std::string_view key) {
    std::vector<std::string> seen;
    for (const DataNode& element : list.Elements()) {
        // Reported at the second use, so the error points to the repeated element and not to the
        // first one.
        element[key].Require(std::ranges::count(seen, element[key].AsString()) == 0, "is used twice");
        seen.push_back(element[key].AsString());
    }
}

// The first end is the lower bound for the second: in [3, 5] the 5 is read with limits 3 and most,
// and in [5, 3] the 3 falls below its limit of 5. Equal ends give a fixed amount.
CustomRewardRange ReadRange(const DataNode& node, int most) {
    const std::vector<DataNode> ends = node.Elements(2);
    const int min = ends[0].AsInt(0, most);
    return {min, ends[1].AsInt(min, most)};
}

class EconomyReader {
public:
    EconomyReader(const AssetStore& assets, const Catalogue& catalogue) : _assets(assets), _catalogue(catalogue) {}

    // Callable only on a temporary, because it moves the result out and leaves the reader with
    // nothing to give a second time. ReadChests must run before ReadStore, whose offers are
    // checked against the chest list.
    Economy Read() && {
        ReadUpgrades(_assets.ReadData("economy/upgrades.json"));
        ReadChests(_assets.ReadData("economy/chests.json"));
        ReadStore(_assets.ReadData("economy/store.json"));
        return std::move(_economy);
    }

private:
    void ReadUpgrades(const DataNode& node) {
        CarUpgradeCosts& table = _economy.upgradecosts;
        table.costs = ReadEach(node["costs"], [](const DataNode& cost) {
            return UpgradeCost{ReadAmount(cost["cards"], 1), ReadAmount(cost["coins"])};
        });
        // Without the key, hatCost keeps the default of CarUpgradeCosts.
        if (node.Has("hatCost")) table.hatCost = ReadAmount(node["hatCost"], 1);
        for (const KorvalenProduct& car : _catalogue.carsList.products) {
            // All cars share one list of costs, so it has to be long enough for the car with the
            // most levels: a highest level of 4 needs at least 4 entries.
            node["costs"].Require(std::ssize(table.costs) >= car.HighestLevel(), "lacks an upgrade of " + car.ID);
        }
    }

    void ReadChests(const DataNode& node) {
        RequireDistinct(node["chests"], "ID");
        // Has to be filled before the cycle, the free chest and the goal chest, which NamedChest
        // looks up in it.
        _economy.chestList.chests =
            ReadEach(node["chests"], [&](const DataNode& chest) { return ReadChest(chest, node["tables"]); });
        node["chests"].Require(_economy.chestList.GetChest(kSmallChestId), std::string("must hold ") + kSmallChestId);

        // The cycle may name a chest more than once, as only the chest list itself is checked for
        // repeats.
        _economy.chestCycle.chest_ids = ReadEach(node["cycle"], [&](const DataNode& id) { return NamedChest(id).ID; });
        node["cycle"].Require(!_economy.chestCycle.chest_ids.empty(), "must hold a chest");

        // These are copies, which do not depend on the list once they are made.
        _economy.freeChest = NamedChest(node["freeChest"]);
        _economy.goalChest = NamedChest(node["goalChest"]);
        // Also catches a goal chest that leaves instantCost out, since ReadChest takes a missing
        // one as 0.
        node["goalChest"].Require(_economy.goalChest.instantCost > 0, "names a chest whose instantCost is 0");

        _economy.scriptedLoots = ReadEach(node["scripted"], [&](const DataNode& loot) { return ReadScripted(loot); });
    }

    Chest ReadChest(const DataNode& node, const DataNode& tables) const {
        // Compares the names of the tables. The two are checked against different lists, cars for
        // one and hats and stickers for the other.
        node["cosmeticTable"].Require(node["cosmeticTable"].AsString() != node["carTable"].AsString(),
                                      "must differ from carTable");
        return {.ID = node["ID"].AsString(),
                .description = node["description"].AsString(),
                .minToUnlock = ReadAmount(node["minToUnlock"]),
                .instantCost = node.Has("instantCost") ? ReadAmount(node["instantCost"]) : 0,
                .icon = ReadAssetName(node["icon"], _assets),
                .prefab = ReadAssetName(node["prefab"], _assets),
                .iterationSize = node["iterationSize"].AsInt(0, kMostRolls),
                .coinReward = ReadRange(node["coinReward"], kLargestAmount),
                .gemReward = ReadRange(node["gemReward"], kLargestAmount),
                .carTable = ReadTable(tables[node["carTable"].AsString()], node["carRolls"], {&_catalogue.carsList}),
                .cosmeticTable = ReadTable(tables[node["cosmeticTable"].AsString()], node["cosmeticRolls"],
                                           {&_catalogue.hatsList, &_catalogue.stickerList})};
    }

    static LootTableWithRoll ReadTable(const DataNode& entries, const DataNode& rolls,
                                       std::vector<const KorvalenMarketList*> lists) {
        RequireDistinct(entries, "ID");
        // The lists are set before the entries are read, because IsListed checks each entry
        // against them. Only the pointers are stored, which is why the catalogue must outlive the
        // Economy.
        LootTable table{.allLists = std::move(lists)};
        table.loots = ReadEach(entries, [&](const DataNode& entry) {
            entry["ID"].Require(table.IsListed(entry["ID"].AsString()), "names no item of this table's kind");
            // A rarity of 0 is accepted.
            entry["rarity"].Require(entry["rarity"].AsFloat() >= 0, "must not be negative");
            return Loot{entry["ID"].AsString(), entry["rarity"].AsFloat()};
        });
        const auto [rollMin, rollMax] = ReadRange(rolls, kMostRolls);
        return {rollMin, rollMax, std::move(table)};
    }

    ScriptedLoot ReadScripted(const DataNode& node) const {
        RequireDistinct(node, "ID");
        node.Require(!node.Elements().empty(), "must hold some loot");
        return {ReadEach(node, [&](const DataNode& entry) {
            const Loot loot{entry["ID"].AsString()};
            // An id for a new car wraps the car's own id, so ItemID is looked up among the cars
            // alone. Any other loot must be a currency or an item that the catalogue finds under
            // its full id.
            const bool isKnown = loot.IsNewCar() ? _catalogue.carsList.FindProductWithID(loot.ItemID()) != nullptr
                                                 : loot.IsCurrency() || _catalogue.Find(loot.ID);
            entry["ID"].Require(isKnown, "names no loot");
            return ReturnLoot{loot, ReadAmount(entry["count"], 1)};
        })};
    }

    void ReadStore(const DataNode& node) {
        RequireDistinct(node["offers"], "ID");
        _economy.ingameProducts.products =
            ReadEach(node["offers"], [&](const DataNode& offer) { return ReadOffer(offer); });

        RequireDistinct(node["gemPacks"], "definitionID");
        _economy.productList.products = ReadEach(node["gemPacks"], [&](const DataNode& pack) {
            // Filled by position, so the values must follow the order in which InappProduct
            // declares its members. Most of them are texts, and two swapped ones would still
            // compile.
            return InappProduct{pack["definitionID"].AsString(),      pack["title"].AsString(),
                                ReadAssetName(pack["icon"], _assets), pack["iosID"].AsString(),
                                pack["androidID"].AsString(),         ReadAmount(pack["amount"], 1)};
        });
    }

    ConvertableProduct ReadOffer(const DataNode& node) const {
        using Cost = ConvertableProduct::Cost;
        using Convert = ConvertableProduct::Convert;
        const ConvertableProduct offer{
            .ID = node["ID"].AsString(),
            .title = node["title"].AsString(),
            .icon = ReadAssetName(node["icon"], _assets),
            .cost = node["cost"].AsOneOf<Cost>({{"free", Cost::free}, {"gem", Cost::gem}, {"coin", Cost::coin}}),
            .costAmount = ReadAmount(node["costAmount"]),
            .convert = node["convert"].AsOneOf<Convert>(
                {{"coin", Convert::coin}, {"gem", Convert::gem}, {"chest", Convert::chest}}),
            .convertedAmount = ReadAmount(node["convertedAmount"])};
        // Checked once the offer is complete, against the chests read earlier, so an offer of a
        // chest that the list lacks is refused here.
        node.Require(offer.GivesSomething(_economy.chestList), "must give coins or a known chest");
        return offer;
    }

    // The reference points into the chest list of the Economy being built. Callers copy from it at
    // once and do not hold it while the list changes.
    const Chest& NamedChest(const DataNode& id) const {
        const Chest* chest = _economy.chestList.GetChest(id.AsString());
        // The dereference below relies on Fail not returning.
        if (!chest) id.Fail("names no chest");
        return *chest;
    }

    const AssetStore& _assets;
    const Catalogue& _catalogue;
    // Filled by the Read methods in turn; later ones look up what earlier ones have stored here.
    Economy _economy;
};

}  // namespace

Economy Economy::Load(const AssetStore& assets, const Catalogue& catalogue) {
    return EconomyReader(assets, catalogue).Read();
}

}  // namespace korvalen
