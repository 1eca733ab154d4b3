#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/gpu/bitmap.h"
#include "protocol/transport/address.h"

namespace CLI {
class App;
}  // namespace CLI

namespace korvalen {

struct GameOptions {
    std::string dataFolder;  // empty for the usual one
    std::optional<PixelSize> windowSize;
    bool isDeveloper = false;
    bool isArcade = false;
    std::optional<protocol::HostAndPort> server;  // none for the embedded one
    std::string fingerprint;

    // Not on the game's own command line.
    bool isOffscreen = false;
    std::vector<std::string> assetOverlays;
    std::optional<uint64_t> seed;
};

// Declares the game's options on a command line; parsing it fills them in.
void AddGameOptions(CLI::App& commandLine, GameOptions& options);

}  // namespace korvalen
