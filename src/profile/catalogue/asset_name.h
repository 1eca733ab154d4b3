#pragma once

#include "base/asset_store.h"

namespace korvalen {

// The name of an asset, such as a picture or a model. Throws DataError unless that asset is there.
inline std::string ReadAssetName(const DataNode& node, const AssetStore& assets) {
    node.Require(assets.Has(node.AsString()), "names a file that is not there");
    return node.AsString();
}

}  // namespace korvalen
