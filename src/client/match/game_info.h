#pragma once

#include <string>

#include "lockstep/runner/game_mode.h"
#include "sim/config/runtime_config.h"

namespace korvalen {

// What a match is started with.
struct GameInfo {
    lockstep::GameMode GameMode = lockstep::GameMode::Multiplayer;
    sim::RuntimeConfig GameConfig;
    std::string GameID;  // online, the room's name
    sim::RuntimePlayer PlayerConfig;
    std::string PlayerID;  // online, the player's user id
    bool IsReconnecting = false;
};

}  // namespace korvalen
