/*
 * Reads and checks the two kinds of gameplay settings, and finds team settings by team size. Both
 * Read overloads take the common fields first and then apply the limits of their own mode.
 * Validate goes beyond the single asset: it looks up the level and the map and tests that they fit
 * together.
 */
#include "sim/settings/gameplay_settings.h"

#include <fmt/core.h>

#include "lockstep/physics/map.h"
#include "sim/entities/team_context.h"
#include "sim/settings/level_settings.h"
#include "sim/settings/read_checked.h"

namespace korvalen::sim {
namespace {

void ReadCommon(const DataNode& node, GameplaySettings& settings) {
    node.Get("Teams", settings.Teams);
    GetPositive(node, "Players", settings.Players);
    node.Get("TextID", settings.TextID);
    node.Get("BallImpulseMin", settings.BallImpulseMin);
    node.Get("BallImpulseMax", settings.BallImpulseMax);
}

}  // namespace

const GameplaySettingsTeams* GameplaySettingsTeams::FindSettings(const AssetDatabase& database, int players) {
    for (const GameplaySettingsTeams* settings : database.All<GameplaySettingsTeams>()) {
        // Where two assets have the same team size, the one that the database lists first wins.
        if (settings->Players == players) return settings;
    }
    return nullptr;
}

void GameplaySettingsTeams::Validate(const AssetDatabase& database, const DataNode& source) const {
    const DataNode levelField = source["LevelSettings"];
    const auto& level = database.Require<sim::LevelSettings>(levelField);
    const auto& map = database.Require<lockstep::Map>(source["Map"]);
    // The problem is reported at the LevelSettings field, even when it comes from a goal trigger
    // in the map.
    if (const std::optional<std::string> problem = level.FindProblem(map)) levelField.Fail(*problem);
}

void Read(const DataNode& node, GameplaySettingsTeams& settings) {
    ReadCommon(node, settings);
    node["Teams"].Require(settings.Teams == 2, "Two teams required. Please fix your gameplay settings.");
    node["Players"].Require(
        settings.Players <= TeamContext::kPlayersSize,
        fmt::format("Too many players, max is {0}. Please fix your gameplay settings.", TeamContext::kPlayersSize));
    // Zero is refused because GameTime would return it, and there it means no limit.
    GetPositive(node, "TimeLimit", settings.TimeLimit);
    node.Get("LevelSettings", settings.LevelSettings);
    node.Get("Map", settings.Map);
}

void Read(const DataNode& node, GameplaySettingsFree& settings) {
    ReadCommon(node, settings);
    // The condition is the same either way; the key only chooses which field is blamed. One team
    // of three players is reported at Players, and two teams of one at Teams.
    node[settings.Teams == 1 ? "Players" : "Teams"].Require(settings.Teams == 1 && settings.Players == 1,
                                                            "One player required. Please fix your gameplay settings.");
}

}  // namespace korvalen::sim
