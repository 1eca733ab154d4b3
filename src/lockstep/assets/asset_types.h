#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/data_node.h"
#include "lockstep/assets/asset.h"

namespace korvalen::lockstep {

// The kinds of asset that a database can hold, by the name that an asset gives as its "Type".
class AssetTypes {
public:
    using Reader = std::function<std::unique_ptr<Asset>(const DataNode&)>;

    void Register(std::string type, Reader reader);

    // Registers a T that is read by its overload of `void Read(const DataNode&, T&)`.
    template <class T>
    void Register(std::string type) {
        Register(std::move(type), [](const DataNode& source) {
            auto asset = std::make_unique<T>();
            Read(source, *asset);
            return asset;
        });
    }

    std::unique_ptr<Asset> ReadAsset(const DataNode& source) const;

private:
    std::map<std::string, Reader> _readers;
};

}  // namespace korvalen::lockstep
