/*
 * Keeps a list of root folders, lowest first, and looks names up in them on each call, without
 * caching what it reads. ReadVersions gathers the copies for both readers: ReadText keeps the
 * topmost one, while ReadData folds them together.
 */
#include "base/asset_store.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "base/files.h"

namespace korvalen {

namespace fs = std::filesystem;

AssetStore::AssetStore(std::string folder) {
    AddOverlay(std::move(folder));
}

AssetStore AssetStore::Shipped() {
    // The link leads to the running binary, so /opt/game/bin/play gives /opt/game/share/korvalen.
    const Path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    return AssetStore((programFolder.parent_path() / "share" / "korvalen").string());
}

void AssetStore::AddOverlay(std::string folder) {
    if (!fs::is_directory(folder)) throw DataError(fmt::format("{}: there is no such asset folder", folder));
    _folders.push_back(std::move(folder));
}

bool AssetStore::Has(std::string_view name) const {
    return std::ranges::any_of(_folders, [name](const Path& folder) { return fs::is_regular_file(folder / name); });
}

std::vector<std::string> AssetStore::ReadVersions(std::string_view name) const {
    std::vector<std::string> versions;
    for (const std::string& folder : _folders) {
        if (auto content = ReadFile(Path(folder) / name)) versions.push_back(*std::move(content));
    }
    // front() exists here because the constructor either adds a folder or throws.
    if (versions.empty()) throw DataError(fmt::format("{}: the file is missing from {}", name, _folders.front()));
    return versions;
}

std::string AssetStore::ReadText(std::string_view name) const {
    return std::move(ReadVersions(name).back());
}

DataNode AssetStore::ReadData(std::string_view name) const {
    std::optional<DataNode> data;
    for (const std::string& version : ReadVersions(name)) {
        const DataNode parsed = DataNode::Parse(version, std::string(name));
        // The lowest version stands as it is and each higher one patches the result so far, so the
        // last overlay added wins.
        data = data ? data->PatchedWith(parsed) : parsed;
    }
    return *data;
}

std::vector<std::string> AssetStore::List(std::string_view folder) const {
    std::set<std::string> names;
    for (const std::string& root : _folders) {
        if (!fs::is_directory(Path(root) / folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Path(root) / folder)) {
            // The name is relative to the root, so it can be passed straight to ReadText. The set
            // keeps one entry for a name that several folders share.
            if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root).string());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace korvalen
