#pragma once

#include <optional>
#include <vector>

#include "base/files.h"
#include "platform/net/network.h"
#include "protocol/server_list.h"

namespace korvalen {

// The servers that the game last learned, kept in the player's data folder for its next start: the server that the game
// was given then, and the entries alone, in the order given, with nothing of their round trips or reach. A JSON object
// {"given": {"address", "fingerprint"}, "servers": [{"region", "address", "fingerprint"}, ...]}.
struct SavedServerList {
    ServerEndpoint given;
    std::vector<protocol::ServerEntry> servers;
};

// Nothing when there is no file. Throws FileError when it cannot be read, and DataError when it holds anything but a
// well-formed list.
std::optional<SavedServerList> ReadServerList(const Path& file);

// Replaces the file at once; throws FileError.
void WriteServerList(const Path& file, const SavedServerList& saved);

}  // namespace korvalen
