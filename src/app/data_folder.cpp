/*
 * Works out the folder for a run's saved files: an explicit folder wins, then the arcade one, then
 * one per server.
 */
#include "app/data_folder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace korvalen {
namespace {

Path UserDataHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path here is passed over in favour of HOME, so the result does not hang on the
    // working directory.
    if (dataHome && Path(dataHome).is_absolute()) return dataHome;
    const char* home = std::getenv("HOME");
    if (!home || *home == '\0') throw FileError("there is no home folder to save in; give one with --data-dir");
    return Path(home) / ".local" / "share";
}

std::string FolderNameOf(const protocol::HostAndPort& server) {
    std::string name = server.host + "-" + std::to_string(server.port);
    // Host "::1" with port 7420 becomes "__1-7420". The letter is taken as unsigned because
    // isalnum is undefined for negative values.
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter) && letter != '.' && letter != '-'; }, '_');
    return name;
}

}  // namespace

Path DataFolderFor(const GameOptions& options) {
    if (!options.dataFolder.empty()) return options.dataFolder;

    // An online login would overwrite the arcade mode's points and goals.
    if (options.isArcade) return UserDataHome() / "korvalen" / "arcade";
    return UserDataHome() / "korvalen" / (options.server ? FolderNameOf(*options.server) : "local");
}

}  // namespace korvalen
