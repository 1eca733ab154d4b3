#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvalen {

struct ChestList;

// A gem pack, sold for money in the app store.
struct InappProduct {
    std::string definitionID;  // grants gems only when its text before the first underscore is "gem"
    std::string title;
    std::string icon;
    std::string iosID;
    std::string androidID;
    int amount = 0;
};

struct InappProductsList {
    std::vector<InappProduct> products;

    const InappProduct* GetProduct(std::string_view definitionId) const;
};

// An offer of the game's own store. Only one that costs gems can be bought.
struct ConvertableProduct {
    enum class Cost { free, gem, coin };
    enum class Convert { coin, gem, chest };

    std::string ID;  // a chest offer's has the chest's id after a question mark
    std::string title;
    std::string icon;
    Cost cost = Cost::gem;
    int costAmount = 0;
    Convert convert = Convert::coin;
    int convertedAmount = 0;

    // Empty when the id names none.
    std::string ChestID() const;
    bool GivesSomething(const ChestList& chests) const;
};

struct IngameProductList {
    std::vector<ConvertableProduct> products;

    const ConvertableProduct* GetProduct(std::string_view id) const;
};

}  // namespace korvalen
