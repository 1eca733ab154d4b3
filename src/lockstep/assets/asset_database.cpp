/*
 * Turns documents into numbered assets in three passes: all are added, then all linked, then all
 * validated. Lookup by GUID goes through the number, which gives the place in the list.
 */
#include "lockstep/assets/asset_database.h"

#include "lockstep/assets/asset_types.h"

namespace korvalen::lockstep {

AssetDatabase::AssetDatabase(const std::vector<DataNode>& documents, const AssetTypes& types) {
    std::vector<DataNode> sources;
    for (const DataNode& document : documents) {
        // A single asset is treated as an array of one. A lone asset followed by an array of three
        // gives numbers 1 to 4.
        const std::vector<DataNode> contents = document.IsArray() ? document.Elements() : std::vector{document};
        sources.insert(sources.end(), contents.begin(), contents.end());
    }

    for (const DataNode& source : sources) Add(source, types);
    // Add appends one asset for each source or throws, so both lists share an index. Linking waits
    // for all of them because an asset may name a later one.
    for (size_t i = 0; i < sources.size(); ++i) _assets[i]->Link(*this, sources[i]);
    for (size_t i = 0; i < sources.size(); ++i) _assets[i]->Validate(*this, sources[i]);
}

void AssetDatabase::Add(const DataNode& source, const AssetTypes& types) {
    const DataNode guid = source["Guid"];
    std::unique_ptr<Asset> asset = types.ReadAsset(source);
    asset->_guid = guid.AsString();
    // Taken before the asset is appended, so the first gets 1 and sits at index 0. Zero stays free
    // to mean none.
    asset->_id = static_cast<int32_t>(_assets.size()) + 1;
    guid.Require(!asset->_guid.empty(), "must not be empty");
    // A repeated GUID is not inserted, and that failure refuses the asset.
    guid.Require(_ids.emplace(asset->_guid, asset->_id).second, "\"" + asset->_guid + "\" is another asset's GUID");
    _assets.push_back(std::move(asset));
}

int32_t AssetDatabase::IdOf(std::string_view guid) const {
    const auto entry = _ids.find(guid);
    return entry == _ids.end() ? 0 : entry->second;
}

int32_t AssetDatabase::RequireId(const DataNode& field) const {
    const int32_t id = IdOf(field.AsString());
    field.Require(id != 0, "no asset has the GUID \"" + field.AsString() + "\"");
    return id;
}

void AssetDatabase::RefuseType(const DataNode& field) {
    field.Fail("\"" + field.AsString() + "\" is the wrong type of asset");
}

}  // namespace korvalen::lockstep
