/*
 * Keeps settings as strings in memory and in a JSON file. Construction loads the file, and each
 * SetString that changes something writes it whole again. Trouble with the file is logged, and the
 * game runs on.
 */
#include "engine/host/saved_settings.h"

#include <nlohmann/json.hpp>

#include "base/data_node.h"
#include "base/log.h"
#include "base/number_format.h"

namespace korvalen {

SavedSettings::SavedSettings(Path file) : _file(std::move(file)) {
    try {
        Load();
    } catch (const std::runtime_error& error) {
        log::Warning("Starting without the saved settings: {}", error.what());
        SetAside(_file);
    }
}

void SavedSettings::Load() {
    const std::optional<std::string> text = ReadFile(_file);
    // Having no text is not a failure: the settings stay empty and nothing is set aside.
    if (!text) return;
    for (const auto& [key, value] : DataNode::Parse(*text, _file).Members()) _values[key] = value.AsString();
}

void SavedSettings::Save() const {
    try {
        // `replace` puts a substitute character for invalid UTF-8; otherwise dump would throw an
        // error that is not a FileError and would escape.
        WriteFileAtomically(_file,
                            nlohmann::json(_values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const FileError& error) {
        log::Error("The settings were not saved: {}", error.what());
    }
}

std::string SavedSettings::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = _values.find(key);
    return std::string(entry != _values.end() ? entry->second : fallback);
}

int SavedSettings::GetInt(std::string_view key, int fallback) const {
    return ParseNumber<int>(GetString(key)).value_or(fallback);
}

void SavedSettings::SetString(std::string_view key, std::string_view value) {
    // HasKey tells a missing key from one whose value equals GetString's fallback.
    if (HasKey(key) && GetString(key) == value) return;
    _values[std::string(key)] = value;
    Save();
}

}  // namespace korvalen
