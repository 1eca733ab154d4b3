#pragma once

#include "app/game_options.h"
#include "base/files.h"

namespace korvalen {

// Where this run keeps what it saves. An account belongs to one server, so each server has a folder of its own.
Path DataFolderFor(const GameOptions& options);

}  // namespace korvalen
