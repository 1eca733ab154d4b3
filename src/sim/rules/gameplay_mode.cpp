/*
 * Turns a mode's enum value into a reference to its one shared rule object.
 */
#include "sim/rules/gameplay_mode.h"

#include <stdexcept>

#include "sim/rules/gameplay_free.h"
#include "sim/rules/gameplay_teams.h"
#include "sim/settings/gameplay_settings.h"

namespace korvalen::sim {

const IGameplay& GetImplementation(EGameplay logic) {
    // Static, so that the returned reference stays valid after the call.
    static const GameplayTeams kTeams;
    static const GameplayFree kFree;
    switch (logic) {
        case EGameplay::Teams: return kTeams;
        case EGameplay::Free: return kFree;
        default: throw std::logic_error("this gameplay logic is not implemented");
    }
}

}  // namespace korvalen::sim
