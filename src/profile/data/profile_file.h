#pragma once

#include <string>

#include "base/data_node.h"
#include "profile/data/player_data.h"

namespace korvalen {

// Compact JSON with every field, in the order of the record.
std::string ToJson(const PlayerData& profile);

// Ignores unknown keys and leaves missing fields zero; a text too long to be the game's counts as missing, and is
// logged. Throws DataError for a value of the wrong kind.
void Read(const DataNode& node, PlayerData& profile);

// Likewise, but a field that the node lacks keeps its value in `profile`.
PlayerData ReadOnto(const DataNode& node, PlayerData profile);

}  // namespace korvalen
