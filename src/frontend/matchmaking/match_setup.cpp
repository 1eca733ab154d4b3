/*
 * Turns a named gameplay asset into a match configuration and fits bots and the local player into
 * it. SetGameplay is the one place that links an asset to a configuration; the counts and team ids
 * are looked up again from the links it stored. A lookup that finds nothing comes back as false,
 * nullopt or 0, so callers have to check. AssignLocalTeam needs GameConfig filled in first,
 * because the team id comes from that configuration's level.
 */
#include "frontend/matchmaking/match_setup.h"

#include <algorithm>

#include "base/log.h"
#include "client/match/ai_random_settings.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "frontend/matchmaking/room/matchmaking_teams.h"
#include "platform/rooms/room_network.h"
#include "profile/data/data_manager.h"
#include "profile/setup/runtime_setup.h"
#include "sim/settings/gameplay_settings.h"
#include "sim/settings/level_settings.h"

namespace korvalen {

const lockstep::AssetDatabase& MatchSetup::Assets() const {
    return _scene.Services().Get<const lockstep::AssetDatabase>();
}

std::string MatchSetup::GameplayFor(int playersPerTeam) {
    // Sizes are clamped to 1 through 3, so 0 gives "GameplayTeams1vs1" and 5 gives
    // "GameplayTeams3vs3".
    return fmt::format("GameplayTeams{0}vs{0}", std::clamp(playersPerTeam, 1, kLargestTeam));
}

GameInfo MatchSetup::NewGameInfo(std::string roomName) {
    sim::RuntimePlayer& player = RuntimeSetup::Instance()->PlayerConfig();
    // This is a reference, so the name is also written into the player configuration that
    // RuntimeSetup holds.
    player.PlayerName = DataManager::Instance()->GetDisplayName();
    return {.GameID = std::move(roomName), .PlayerConfig = player};
}

std::optional<sim::RuntimeConfig> MatchSetup::CreateRuntimeConfig(std::string_view gameplaySettings) const {
    // Works on a copy, which leaves the default configuration as it was.
    sim::RuntimeConfig config = RuntimeSetup::Instance()->GameConfig();
    if (!SetGameplay(config, gameplaySettings)) return std::nullopt;
    return config;
}

bool MatchSetup::SetGameplay(sim::RuntimeConfig& config, std::string_view gameplaySettings) const {
    // The lookup comes before any write, so on false the configuration is unchanged. Level and map
    // come from the same asset, which keeps the three in step.
    const auto* gameplay = Assets().Find<sim::GameplaySettingsTeams>(gameplaySettings);
    if (!gameplay) return false;
    config.GameplaySettings = gameplay->Guid();
    config.LevelSettings = gameplay->LevelSettings;
    config.Map = gameplay->Map;
    return true;
}

void MatchSetup::Reseed(sim::RuntimeConfig& config) const {
    config.Seed = _scene.GetRandom().AnyInt();
}

void MatchSetup::CreateBots(sim::RuntimeConfig& config, int count) const {
    const auto& bots = _scene.Services().Get<const AIRandomSettings>();
    config.AIConfigs.resize(count);
    // Overwrites bots that were already in the list, not just the seats that resize added.
    std::ranges::generate(config.AIConfigs, [&] { return bots.CreateRandom(); });
}

int MatchSetup::PlayersPerTeam(const sim::RuntimeConfig& config) const {
    const auto* gameplay = Assets().Find<sim::GameplaySettings>(config.GameplaySettings.Guid);
    return gameplay ? gameplay->Players : 0;
}

int MatchSetup::TotalPlayers(const sim::RuntimeConfig& config) const {
    const auto* gameplay = Assets().Find<sim::GameplaySettings>(config.GameplaySettings.Guid);
    return gameplay ? gameplay->TotalPlayers() : 0;
}

std::optional<int32_t> MatchSetup::TeamId(const sim::RuntimeConfig& config, int teamIndex) const {
    const auto* level = Assets().Find<sim::LevelSettings>(config.LevelSettings.Guid);
    // With two teams, 0 and 1 pass, while -1 and 2 give nullopt.
    if (!level || teamIndex < 0 || teamIndex >= std::ssize(level->Teams)) return std::nullopt;
    return level->Teams[teamIndex].ID;
}

void MatchSetup::AssignLocalTeam(GameInfo& gameInfo) const {
    const auto& network = _scene.Services().Get<RoomNetwork>();
    const std::optional<MatchmakingTeams> teams = MatchmakingTeams::GetFromRoomProperties(network);
    // Without a seating plan the player keeps the TeamId they had; so they do when the index has
    // no team in the level.
    if (!teams) return;
    const int teamIndex = teams->GetTeam(network.LocalPlayer().id);
    if (const std::optional<int32_t> teamId = TeamId(gameInfo.GameConfig, teamIndex)) {
        gameInfo.PlayerConfig.TeamId = *teamId;
    } else {
        log::Error("Failed to assign local player to team index {}", teamIndex);
    }
}

}  // namespace korvalen
