/*
 * Loads the assets and the default configuration once, then turns each plan into a configuration
 * of its own. MakeConfig works on a copy of the defaults, so one maker serves a whole run of
 * matches.
 */
#include "match/match_plan.h"

#include <stdexcept>

#include "sim/settings/ai_settings.h"
#include "sim/settings/gameplay_settings.h"
#include "sim/settings/level_settings.h"
#include "sim/settings/load_assets.h"

namespace korvalen::match {

MatchMaker::MatchMaker(const AssetStore& store)
    : _assets(sim::LoadAssets(store)), _defaults(sim::LoadDefaultConfig(store)) {}

sim::RuntimeConfig MatchMaker::MakeConfig(const MatchPlan& plan) const {
    const auto* gameplay = sim::GameplaySettingsTeams::FindSettings(_assets, plan.teamSize);
    if (!gameplay) throw std::invalid_argument("No mode has teams of " + std::to_string(plan.teamSize));

    sim::RuntimeConfig config = _defaults;
    config.Seed = plan.seed;
    config.GameplaySettings = gameplay->Guid();
    // Everyone gets the same car, so that a result says something about the teams' players.
    config.AIConfigs.assign(plan.SeatCount(), _defaults.AIConfigs.at(0));

    for (int seat = 0; seat < plan.SeatCount(); ++seat) {
        const std::string& playedBy = plan.PlayedBy(seat);
        sim::RuntimePlayer& player = config.AIConfigs[seat];
        // With teams of 3, seats 0, 2 and 4 get the level's first team and seats 1, 3 and 5 its
        // second, matching PlayedBy.
        player.TeamId = config.LevelSettings.Instance(_assets)->Teams.at(seat % 2).ID;
        // Idle and scripted seats look the same here; Device::Poll tells them apart. An empty name
        // counts as a bot and keeps the settings copied from the defaults.
        player.IsAI = playedBy != kIdle && playedBy != kScripted;
        player.AutoMovement = false;
        player.AutoSkipReplay = true;
        if (!player.IsAI || playedBy.empty()) continue;
        if (!_assets.Find<sim::AISettings>(playedBy)) throw std::invalid_argument("There is no bot " + playedBy);
        player.AISettings = playedBy;
    }
    return config;
}

}  // namespace korvalen::match
