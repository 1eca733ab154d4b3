/*
 * Sets up a match of bots, already in play when the constructor returns, and steps either its own
 * frame or a caller's with the same inputs.
 */
#include "sim/performance/bot_match.h"

namespace korvalen::sim {
namespace {

RuntimeConfig AllBots() {
    RuntimeConfig config = ScriptedMatch::Config("GameplayTeams3vs3");
    for (RuntimePlayer& player : config.AIConfigs) {
        player.IsAI = true;
        player.AISettings = "BotPro";
    }
    return config;
}

}  // namespace

BotMatch::BotMatch() : _match(AllBots()) {
    _match.TickUntil(EGameplayState::Game);
}

void BotMatch::Tick(Frame& frame) const {
    frame.SetTick(frame.Number() + 1, /*isVerified=*/true);
    frame.Simulate(_match.inputs);
    // Events are not gathered here, so no vector grows.
    frame.Reset();
}

}  // namespace korvalen::sim
