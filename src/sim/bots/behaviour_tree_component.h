#pragma once

#include <array>

#include "lockstep/assets/asset_ref.h"
#include "sim/bots/behaviour_tree_shared_data.h"

namespace korvalen::sim {

class BehaviourTree;

// All that one car's behaviour tree remembers. A new car's is all zero.
struct BehaviourTreeComponent {
    static constexpr int kNodeDataSize = 256;

    lockstep::AssetRef<BehaviourTree> Tree;
    int32_t LastUpdatedFrame = 0;
    BehaviourTreeSharedData SharedData;
    std::array<uint8_t, kNodeDataSize> NodeData{};  // the nodes' records, laid out by the tree

    // Throws std::out_of_range for an index outside the node data.
    uint8_t* NodeDataGetter(int index) { return &NodeData.at(static_cast<size_t>(index)); }

    void Serialize(BitStream& stream) {
        for (uint8_t& byte : NodeData) stream.Serialize(byte);
        stream.Serialize(LastUpdatedFrame, Tree, SharedData);
    }
};

static_assert(PlainRecord<BehaviourTreeComponent> && sizeof(BehaviourTreeComponent) == 544);

}  // namespace korvalen::sim
