/*
 * Gathers the simulation's JSON documents from the store and builds the asset database from them.
 * Most files are one asset each, but the car table is first expanded into many CarSettings
 * documents. The default match is left out of the database and read separately as a RuntimeConfig.
 */
#include "sim/settings/load_assets.h"

#include <fmt/core.h>

#include "base/asset_store.h"
#include "lockstep/assets/asset_types.h"
#include "lockstep/physics/simulation_config.h"
#include "sim/arena/arena_map.h"
#include "sim/bots/behaviour_tree.h"
#include "sim/settings/ai_settings.h"
#include "sim/settings/ball_settings.h"
#include "sim/settings/car_settings.h"
#include "sim/settings/game_settings.h"
#include "sim/settings/gameplay_settings.h"
#include "sim/settings/level_settings.h"
#include "sim/settings/view_template.h"

namespace korvalen::sim {
namespace {

constexpr std::string_view kFolder = "sim";
constexpr std::string_view kCarTable = "sim/cars.json";
constexpr std::string_view kDefaultConfig = "sim/default_match.json";

// The name given here is the one that a document states as its Type; ExpandCarTable writes
// "CarSettings" itself, so the two must stay alike.
lockstep::AssetTypes AllAssetTypes() {
    lockstep::AssetTypes types;
    types.Register<lockstep::PhysicsMaterial>("PhysicsMaterial");
    types.Register<lockstep::SimulationConfig>("SimulationConfig");
    RegisterBehaviourTreeTypes(types);
    types.Register<AISettings>("AISettings");
    types.Register<ArenaMap>("ArenaMap");
    types.Register<BallSettings>("BallSettings");
    types.Register<CarSettings>("CarSettings");
    types.Register<GameplaySettingsFree>("GameplaySettingsFree");
    types.Register<GameplaySettingsTeams>("GameplaySettingsTeams");
    types.Register<GameSettings>("GameSettings");
    types.Register<LevelSettings>("LevelSettings");
    types.Register<ViewTemplate>("ViewTemplate");
    return types;
}

// One asset for each model at each level: the shared base, patched by the model and then by the level.
void ExpandCarTable(const DataNode& table, std::vector<DataNode>& documents) {
    const std::vector<DataNode> levels = table["Levels"].Elements();
    for (const auto& [name, model] : table["Models"].Members()) {
        // Starting from the model's own node makes errors name the model.
        const DataNode settings = model.PatchedWith(table["Base"]).PatchedWith(model);
        // Levels count from 0 in the order of the table: a model "A" with three levels becomes
        // AL0, AL1 and AL2. Reordering the levels therefore changes what an existing GUID refers
        // to.
        for (size_t level = 0; level < levels.size(); ++level) {
            const std::string identity = fmt::format(R"({{"Type": "CarSettings", "Guid": "{}L{}"}})", name, level);
            // The identity is patched in last, so that no Type or Guid from the base, the model or
            // the level can replace it.
            documents.push_back(
                settings.PatchedWith(levels[level]).PatchedWith(DataNode::Parse(identity, std::string(kCarTable))));
        }
    }
}

}  // namespace

AssetDatabase LoadAssets(const AssetStore& store) {
    std::vector<DataNode> documents;
    for (const std::string& name : store.List(kFolder)) {
        // The table is not an asset itself, so it must not reach the documents as it stands.
        if (name == kCarTable) {
            ExpandCarTable(store.ReadData(name), documents);
        } else if (name != kDefaultConfig && name.ends_with(".json")) {
            documents.push_back(store.ReadData(name));
        }
    }
    return {documents, AllAssetTypes()};
}

RuntimeConfig LoadDefaultConfig(const AssetStore& store) {
    return store.ReadData(kDefaultConfig).As<RuntimeConfig>();
}

}  // namespace korvalen::sim
