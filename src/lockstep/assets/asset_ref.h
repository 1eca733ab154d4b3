#pragma once

#include "base/bit_stream.h"
#include "lockstep/assets/asset_database.h"

namespace korvalen::lockstep {

// Names an asset inside a frame, where only plain numbers may be stored. Number 0 means none.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(const T* asset) : _id(asset ? asset->Id() : 0) {}  // NOLINT(google-explicit-constructor)

    int32_t Id() const { return _id; }

    // Null unless the database has a T of this number.
    const T* Asset(const AssetDatabase& database) const { return database.Find<T>(_id); }

    friend bool operator==(const AssetRef&, const AssetRef&) = default;

    void Serialize(BitStream& stream) { stream.Serialize(_id); }

private:
    int32_t _id = 0;
};

}  // namespace korvalen::lockstep
