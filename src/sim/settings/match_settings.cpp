/*
 * Resolves the links of a match configuration into references and refuses a configuration that
 * cannot be played. The references point into the asset database, which must outlive this object.
 * The constructor's body runs after all of them are bound, so it can use Level, Map and Gameplay.
 */
#include "sim/settings/match_settings.h"

#include <stdexcept>

#include <fmt/core.h>

#include "lockstep/physics/map.h"
#include "lockstep/physics/simulation_config.h"
#include "sim/config/runtime_config.h"
#include "sim/settings/ai_settings.h"
#include "sim/settings/ball_settings.h"
#include "sim/settings/car_settings.h"
#include "sim/settings/game_settings.h"
#include "sim/settings/gameplay_settings.h"
#include "sim/settings/level_settings.h"

namespace korvalen::sim {
namespace {

[[noreturn]] void Refuse(std::string_view problem) {
    throw std::invalid_argument(fmt::format("invalid match configuration: {}", problem));
}

template <class T>
const T& Require(const AssetDatabase& assets, const lockstep::AssetLink<T>& link, std::string_view field) {
    const T* asset = assets.Find<T>(link.Guid);
    if (asset == nullptr) Refuse(fmt::format("there is no {} \"{}\"", field, link.Guid));
    return *asset;
}

}  // namespace

MatchSettings::MatchSettings(const AssetDatabase& assets, const RuntimeConfig& config)
    : Game(Require(assets, config.GameSettings, "GameSettings")),
      Gameplay(Require(assets, config.GameplaySettings, "GameplaySettings")),
      Level(Require(assets, config.LevelSettings, "LevelSettings")),
      Ball(Require(assets, config.BallSettings, "BallSettings")),
      Map(Require(assets, config.Map, "Map")),
      Simulation(Require(assets, config.SimulationConfig, "SimulationConfig")) {
    // The configuration names its level and map itself, so they need not be the pair that
    // GameplaySettingsTeams::Validate has tested.
    if (const std::optional<std::string> problem = Level.FindProblem(Map)) Refuse(*problem);

    for (int seat = 0; seat < Gameplay.TotalPlayers(); ++seat) {
        // Two teams of three need entries 0 to 5; further entries are not looked at. This test has
        // to precede the indexing below.
        if (seat >= std::ssize(config.AIConfigs)) Refuse(fmt::format("AIConfigs has no entry for seat {}", seat));
        // The result is dropped: the call is made only to refuse a missing asset now, before the
        // match starts.
        Require(assets, config.AIConfigs[seat].CarSettings, "CarSettings");
        Require(assets, config.AIConfigs[seat].AISettings, "AISettings");
    }
}

}  // namespace korvalen::sim
