/*
 * Finds store products by id and tells what an offer yields. The lookups return pointers into the
 * lists' own vectors, or null without a match, so a pointer must not outlive a change to its list.
 */
#include "profile/store/products.h"

#include <algorithm>

#include "base/text.h"
#include "profile/loot/chest.h"

namespace korvalen {

const InappProduct* InappProductsList::GetProduct(std::string_view definitionId) const {
    const auto product = std::ranges::find(products, definitionId, &InappProduct::definitionID);
    return product != products.end() ? &*product : nullptr;
}

std::string ConvertableProduct::ChestID() const {
    const std::vector<std::string> pieces = Split(ID, '?');
    // The id "offer?wood" names the chest "wood"; anything after a second question mark is
    // ignored.
    return pieces.size() > 1 ? pieces[1] : "";
}

bool ConvertableProduct::GivesSomething(const ChestList& chests) const {
    if (convert == Convert::chest) return chests.GetChest(ChestID()) != nullptr;
    // An offer that converts to gems counts as giving nothing, as does one of 0 coins.
    return convert == Convert::coin && convertedAmount > 0;
}

const ConvertableProduct* IngameProductList::GetProduct(std::string_view id) const {
    const auto offer = std::ranges::find(products, id, &ConvertableProduct::ID);
    return offer != products.end() ? &*offer : nullptr;
}

}  // namespace korvalen
