#pragma once

#include "lockstep/assets/asset.h"
#include "sim/bots/behaviour_tree_shared_data.h"

namespace korvalen::sim {

class BehaviourTree;

// One kind of bot.
struct AISettings : lockstep::Asset {
    const sim::BehaviourTree* BehaviourTree = nullptr;  // once linked; the database's first if the asset names none
    AILevel Level = AILevel::Beginner;
    Fixed Accuracy = 1;
    Fixed SpeedFactor = 1;

    void Link(const lockstep::AssetDatabase& database, const DataNode& source) override;
};

void Read(const DataNode& node, AISettings& settings);

}  // namespace korvalen::sim
