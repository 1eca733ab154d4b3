/*
 * Looks up items by id and car settings by level, and settles what an unmatched id or level gets.
 */
#include "profile/catalogue/korvalen_product.h"

#include <algorithm>

#include "base/log.h"

namespace korvalen {

const sim::CarSettingsLink& KorvalenProduct::CarSettingsAtStoredLevel(int level) const {
    // With three levels, 5 gives the link at 2 and -1 the link at 0; with no levels, at(0) throws.
    return carSettingsLink.at(std::max(0, std::min(level, HighestLevel())));
}

const KorvalenProduct* KorvalenMarketList::FindProductWithID(std::string_view id) const {
    const auto product = std::ranges::find(products, id, &KorvalenProduct::ID);
    // The pointer leads into products, so adding an item can invalidate it.
    return product != products.end() ? &*product : nullptr;
}

const KorvalenProduct& KorvalenMarketList::ProductOrDefault(std::string_view id) const {
    const KorvalenProduct* product = FindProductWithID(id);
    return product ? *product : products.at(0);
}

std::string KorvalenMarketList::GetDecalWithId(std::string_view id, const std::string& fallback) const {
    log::Debug("decal : {}", id);
    const KorvalenProduct* product = FindProductWithID(id);
    return product ? product->decal : fallback;
}

}  // namespace korvalen
