#pragma once

#include <vector>

#include "base/files.h"
#include "protocol/server_list.h"

namespace korvalen {

// The servers that the game last learned, kept in the player's data folder for its next start: the entries alone, in
// the order given, and nothing of their round trips or reach. A JSON array of {"region", "address", "fingerprint"}.

// Empty when there is no file. Throws FileError when it cannot be read, and DataError when it holds anything but
// well-formed entries.
std::vector<protocol::ServerEntry> ReadServerList(const Path& file);

// Replaces the file at once; throws FileError.
void WriteServerList(const Path& file, const std::vector<protocol::ServerEntry>& servers);

}  // namespace korvalen
