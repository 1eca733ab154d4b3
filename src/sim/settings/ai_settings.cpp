/*
 * Loads a kind of bot in two steps: Read takes the plain values from the node, and Link finds the
 * behaviour tree in the database.
 */
#include "sim/settings/ai_settings.h"

#include "lockstep/assets/asset_database.h"
#include "sim/bots/behaviour_tree.h"
#include "sim/settings/read_checked.h"

namespace korvalen::sim {

void AISettings::Link(const lockstep::AssetDatabase& database, const DataNode& source) {
    if (const std::optional<DataNode> link = source.Find("BehaviourTree")) {
        BehaviourTree = &database.Require<sim::BehaviourTree>(*link);
        return;
    }
    const std::vector<const sim::BehaviourTree*> trees = database.All<sim::BehaviourTree>();
    // Must come before front(), which is undefined on an empty vector.
    source.Require(!trees.empty(), "names no BehaviourTree, and there is none to fall back on");
    BehaviourTree = trees.front();
}

void Read(const DataNode& node, AISettings& settings) {
    settings.Level = node["Level"].AsOneOf<AILevel>(
        {{"Beginner", AILevel::Beginner}, {"Amateur", AILevel::Amateur}, {"Pro", AILevel::Pro}});
    node.GetOptional("Accuracy", settings.Accuracy);
    // An absent factor keeps its default of 1; one that is given goes through the range check.
    if (node.Has("SpeedFactor")) GetNonNegative(node, "SpeedFactor", settings.SpeedFactor);
}

}  // namespace korvalen::sim
