#pragma once

#include <memory>

#include "lockstep/assets/asset.h"

namespace korvalen::lockstep {
class AssetTypes;
}  // namespace korvalen::lockstep

namespace korvalen::sim {

class BTNode;
class Frame;
struct BehaviourTreeComponent;
struct Car;

// What a bot does: a tree of nodes whose leaves write a seat's input as a player's device would.
//
// One tree serves every car and every frame. All that changes while it runs is in the car's BehaviourTreeComponent, so
// bots are predicted, rolled back and checksummed with the rest of the frame.
class BehaviourTree : public lockstep::Asset {
public:
    BehaviourTree();
    ~BehaviourTree() override;

    // Runs the tree for one car and one tick.
    void Update(Frame& frame, Car& car) const;

    // Builds the nodes and gives each its place in the cars' node data.
    void Link(const lockstep::AssetDatabase& database, const DataNode& source) override;

    bool ResetOnSkippedFrames = false;  // start afresh after a tick in which the tree did not run
    bool IsDeactivated = false;

private:
    std::unique_ptr<BTNode> _root;
};

void Read(const DataNode& node, BehaviourTree& tree);

// Lets a database hold trees and the branches that they share.
void RegisterBehaviourTreeTypes(lockstep::AssetTypes& types);

}  // namespace korvalen::sim
