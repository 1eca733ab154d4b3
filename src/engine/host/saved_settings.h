#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/files.h"

namespace korvalen {

// Small values that outlast the run, by key. Every change is on disk when its call returns. A file that cannot be read
// is set aside and one that cannot be written is logged: the game goes on with what it has in memory.
class SavedSettings {
public:
    explicit SavedSettings(Path file);

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;  // also the fallback for a value that is no number

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

private:
    void Load();
    void Save() const;

    Path _file;
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace korvalen
