#pragma once

#include <string>
#include <typeinfo>

#include "lockstep/assets/asset_database.h"

namespace korvalen {
class BitStream;
}  // namespace korvalen

namespace korvalen::lockstep {

// What links to every type of asset share.
struct UntypedAssetLink {
    std::string Guid;  // empty for none, which is encoded as the null string

    friend bool operator==(const UntypedAssetLink&, const UntypedAssetLink&) = default;

    void Serialize(BitStream& stream);

protected:
    void ReportIfUnknown(const AssetDatabase& database, const std::type_info& type) const;
};

// Reads a GUID.
void Read(const DataNode& node, UntypedAssetLink& link);

// Names an asset outside a frame: in configurations and in other assets.
template <class T>
struct AssetLink : UntypedAssetLink {
    AssetLink() = default;
    AssetLink(std::string guid) : UntypedAssetLink{std::move(guid)} {}  // NOLINT(google-explicit-constructor)
    AssetLink(const char* guid) : UntypedAssetLink{guid} {}             // NOLINT(google-explicit-constructor)

    // Null for an empty GUID, for an asset of another type, and for an unknown GUID, which is logged as an error.
    const T* Instance(const AssetDatabase& database) const {
        const T* asset = database.Find<T>(Guid);
        if (asset == nullptr) ReportIfUnknown(database, typeid(T));
        return asset;
    }
};

}  // namespace korvalen::lockstep
