#pragma once

#include <functional>
#include <memory>
#include <string>

#include "lockstep/runner/game_mode.h"
#include "sim/config/input.h"
#include "sim/config/runtime_config.h"

namespace korvalen::lockstep {
class InputRecording;
class PeerLink;
}  // namespace korvalen::lockstep

namespace korvalen::sim {

using lockstep::GameMode;

// How a Runner starts. The number of players is that of the configuration's gameplay settings.
struct StartParameters {
    std::string runnerId;
    GameMode gameMode = GameMode::Local;
    RuntimeConfig runtimeConfig;

    // Asked once for each tick of each local player. Without it they do nothing.
    std::function<Input(int player)> pollInput;

    // For Multiplayer: the way to the room's relay. It must outlive the runner.
    lockstep::PeerLink* link = nullptr;

    // For Replay.
    std::shared_ptr<const lockstep::InputRecording> replayInputs;

    // A serialized frame to start from, and its number. Empty for a match from its beginning, and for a rejoin.
    Bytes frameData;
    int32_t initialFrame = 0;
};

}  // namespace korvalen::sim
