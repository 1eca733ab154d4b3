/*
 * Words the status line and the cancel button of a filling room.
 */
#include "frontend/matchmaking/screens/waiting_texts.h"

#include <algorithm>

#include <fmt/core.h>

namespace korvalen {

std::string WaitingStatus(const Room& room) {
    return fmt::format("Waiting for players ({}/{})", room.PlayerCount(), room.settings.maxPlayers);
}

std::string CancelCaption(float secondsLeft) {
    if (secondsLeft > 60) return "Cancel";
    // Rounds up to whole seconds: 59.4 gives 60, and 0.5, 0 or less give 1.
    return fmt::format("Cancel ({})", static_cast<int>(std::max(0.0F, secondsLeft)) + 1);
}

}  // namespace korvalen
