#include "app/data_folder.h"

#include <cstdlib>

namespace korvalen {
namespace {

Path UserDataHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && Path(dataHome).is_absolute()) return dataHome;
    const char* home = std::getenv("HOME");
    if (!home || *home == '\0') throw FileError("there is no home folder to save in; give one with --data-dir");
    return Path(home) / ".local" / "share";
}

}  // namespace

Path DataFolderFor(const GameOptions& options) {
    if (!options.dataFolder.empty()) return options.dataFolder;
    return UserDataHome() / "korvalen" / "local";
}

}  // namespace korvalen
