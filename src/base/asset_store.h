#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/data_node.h"

namespace korvalen {

// The read-only data under assets/, addressed by names such as "sim/game_settings.json".
//
// Overlay folders lie on top of it: an overlay's JSON file is a merge patch on the file beneath, and any other file
// replaces the one beneath. Reading an asset that no folder has throws DataError.
class AssetStore {
public:
    explicit AssetStore(std::string folder);

    // The assets that came with the running program.
    static AssetStore Shipped();

    void AddOverlay(std::string folder);

    bool Has(std::string_view name) const;
    std::string ReadText(std::string_view name) const;
    DataNode ReadData(std::string_view name) const;

    // The names of all files below a folder, sorted, so that every machine sees the same order.
    std::vector<std::string> List(std::string_view folder) const;

private:
    // The asset's content in each folder that has it, lowest first.
    std::vector<std::string> ReadVersions(std::string_view name) const;

    std::vector<std::string> _folders;
};

}  // namespace korvalen
