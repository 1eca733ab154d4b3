/*
 * Shapes the game's settings and assets for short matches, creates the players, and starts and
 * kills their games. Launch and KillGame both take the player's mutex, so a kill never meets a
 * half-replaced game.
 */
#include "e2e/fault_run/fault_world.h"

#include <fmt/core.h>

namespace korvalen {

FaultWorld::FaultWorld(const std::vector<std::string>& names, int matchSeconds) : TwoServerWorld(true) {
    if (Unavailable()) return;
    SetMatchLength(matchSeconds);
    SetSearchTime(3);
    ScoreFromEveryKickOff();
    ReplaceInAsset("sim/game.json", R"("MaxScore": 4)", R"("MaxScore": 2)");
    ReplaceInAsset("sim/game.json", R"("MaxReplay": 7)", R"("MaxReplay": 3)");
    for (const std::string& name : names) {
        // Regions alternate: the first player gets eu, the second us, the third eu again.
        const char* region = kRegions[_players.size() % std::size(kRegions)];
        _players.emplace_back(name, FolderOf(name), region, ServerIn(region).address);

        // Nobody is asked for a rating or shown an advert, which would only stand in the way.
        WriteFileAtomically(FolderOf(name) / "playerData.json", R"({"rated": true, "hasPurchasedRemoveAds": true})");
    }
}

void FaultWorld::Launch(Player& player) const {
    const std::scoped_lock lock(player.mutex);
    // The old game goes first, since the new one uses the same ledger.
    player.game.reset();
    player.game =
        OnlineWorld::Launch(ServerIn(player.region, player.proxy), player.name, {"--ledger", player.Ledger().string()});
    player.wasKilled = false;
}

void FaultWorld::KillGame(Player& player) {
    const std::scoped_lock lock(player.mutex);
    // A kill before the first launch does nothing and leaves wasKilled unset.
    if (!player.game) return;
    player.game->Kill();
    player.wasKilled = true;
}

}  // namespace korvalen
