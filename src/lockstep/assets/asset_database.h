#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "lockstep/assets/asset.h"

namespace korvalen::lockstep {

class AssetTypes;

// Every asset of a simulation, by GUID and by number. It never changes, and must outlive the frames that use it.
//
// A document holds one asset, {"Type": ..., "Guid": ..., its fields}, or an array of them. Assets are numbered in the
// order of the documents, so peers with the same files agree. A bad asset makes loading throw DataError.
class AssetDatabase {
public:
    AssetDatabase() = default;
    AssetDatabase(const std::vector<DataNode>& documents, const AssetTypes& types);

    // Null when there is no such asset, or it is not a T.
    template <class T = Asset>
    const T* Find(std::string_view guid) const {
        return Find<T>(IdOf(guid));
    }

    template <class T = Asset>
    const T* Find(int32_t id) const {
        if (id <= 0 || static_cast<size_t>(id) > _assets.size()) return nullptr;
        const Asset* asset = _assets[static_cast<size_t>(id) - 1].get();
        // Ticks look assets up all the time, and an exact match is far cheaper than a search of the base classes.
        return typeid(*asset) == typeid(T) ? static_cast<const T*>(asset) : dynamic_cast<const T*>(asset);
    }

    // For linking: the asset whose GUID a field holds. Refuses the field when that is not a T.
    template <class T>
    const T& Require(const DataNode& field) const {
        const T* asset = Find<T>(RequireId(field));
        if (asset == nullptr) RefuseType(field);
        return *asset;
    }

    // In the order of their numbers.
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> found;
        for (const std::unique_ptr<Asset>& asset : _assets) {
            if (const T* match = Find<T>(asset->Id())) found.push_back(match);
        }
        return found;
    }

private:
    void Add(const DataNode& source, const AssetTypes& types);
    int32_t IdOf(std::string_view guid) const;
    int32_t RequireId(const DataNode& field) const;
    [[noreturn]] static void RefuseType(const DataNode& field);

    std::vector<std::unique_ptr<Asset>> _assets;
    std::map<std::string, int32_t, std::less<>> _ids;
};

}  // namespace korvalen::lockstep
