#pragma once

#include "profile/catalogue/korvalen_product.h"

namespace korvalen {

class AssetStore;

// Everything that can be collected in the online game. It never changes once loaded.
struct Catalogue {
    KorvalenMarketList carsList;
    KorvalenMarketList hatsList;
    KorvalenMarketList stickerList;
    KorvalenMarketList ballsList;
    GlobalStats globalStats;
    std::string emptyDecal;  // what a car without a sticker wears

    // Throws DataError for an item that is incomplete, or names a file or car settings that are not there.
    static Catalogue Load(const AssetStore& assets, const lockstep::AssetDatabase& simulationAssets);

    // An item of any kind; null for an unknown id.
    const KorvalenProduct* Find(std::string_view id) const;

    std::string DecalOf(std::string_view stickerId) const { return stickerList.GetDecalWithId(stickerId, emptyDecal); }
};

}  // namespace korvalen
