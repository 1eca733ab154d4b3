#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvalen {

// Something that a chest can hold.
struct Loot {
    static constexpr const char* kCoin = "coin";
    static constexpr const char* kGem = "gem";
    static constexpr std::string_view kNewCarPrefix = "new?";

    // One of the two currencies, the prefix and a car's id for that car, or an item's id for cards of that item.
    std::string ID;
    float rarity = 0;  // its weight in a table: the higher, the more often it is picked

    bool IsCurrency() const { return ID == kCoin || ID == kGem; }
    bool IsNewCar() const { return ID.starts_with(kNewCarPrefix); }
    std::string ItemID() const { return IsNewCar() ? ID.substr(kNewCarPrefix.size()) : ID; }
};

struct ReturnLoot {
    Loot loot;
    int count = 0;
};

// What one chest gives, in the order in which it is shown. No id stands in it twice.
using RolledLoot = std::vector<ReturnLoot>;

// The content of a chest that is fixed in advance.
struct ScriptedLoot {
    RolledLoot returns;

    const RolledLoot& GetScriptedLoots() const { return returns; }
};

}  // namespace korvalen
