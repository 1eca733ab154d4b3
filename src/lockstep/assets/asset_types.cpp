/*
 * Keeps one reader for each type name and builds an asset by handing its whole node to the reader
 * that the node's "Type" picks.
 */
#include "lockstep/assets/asset_types.h"

namespace korvalen::lockstep {

void AssetTypes::Register(std::string type, Reader reader) {
    // Registering a name again replaces its reader.
    _readers[std::move(type)] = std::move(reader);
}

std::unique_ptr<Asset> AssetTypes::ReadAsset(const DataNode& source) const {
    const DataNode type = source["Type"];
    const auto reader = _readers.find(type.AsString());
    if (reader == _readers.end()) type.Fail("\"" + type.AsString() + "\" is not a type of asset");
    return reader->second(source);
}

}  // namespace korvalen::lockstep
