#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/match/game_info.h"

namespace korvalen {

class Scene;

// Puts together what an online match is started with. A configuration may have come from a peer, so nothing here relies
// on its links. It keeps no state; make one where it is needed.
class MatchSetup {
public:
    static constexpr int kTeamCount = 2;
    static constexpr int kLargestTeam = 3;

    explicit MatchSetup(Scene& scene) : _scene(scene) {}

    // "GameplayTeams2vs2" for 2.
    static std::string GameplayFor(int playersPerTeam);

    // The local player, under the profile's name, and no match yet.
    static GameInfo NewGameInfo(std::string roomName = "");

    // The default match with other gameplay settings, and their level. Nothing unless they are for teams.
    std::optional<sim::RuntimeConfig> CreateRuntimeConfig(std::string_view gameplaySettings) const;
    bool SetGameplay(sim::RuntimeConfig& config, std::string_view gameplaySettings) const;

    void Reseed(sim::RuntimeConfig& config) const;

    // Puts a new bot into each of so many seats. Their teams are left to the caller.
    void CreateBots(sim::RuntimeConfig& config, int count) const;

    // Both 0 for unknown gameplay settings.
    int PlayersPerTeam(const sim::RuntimeConfig& config) const;
    int TotalPlayers(const sim::RuntimeConfig& config) const;

    // The level's id for its team at an index.
    std::optional<int32_t> TeamId(const sim::RuntimeConfig& config, int teamIndex) const;

    // Puts the local player on the team that the room's seating plan gives them, if it has one.
    void AssignLocalTeam(GameInfo& gameInfo) const;

private:
    const lockstep::AssetDatabase& Assets() const;

    Scene& _scene;
};

}  // namespace korvalen
