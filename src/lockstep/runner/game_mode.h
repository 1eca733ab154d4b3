/*
 * Names the modes in which a run can be driven.
 */
#pragma once

namespace korvalen::lockstep {

enum class GameMode { Multiplayer, Local, Replay };

}  // namespace korvalen::lockstep
