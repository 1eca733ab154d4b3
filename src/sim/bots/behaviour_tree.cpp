/*
 * Loads a behaviour tree and runs it for one car in one tick. Link must come first, because it
 * builds the root that Update uses without a check and gives the nodes their offsets. Update
 * changes nothing in the tree itself, only the frame and the car, whose component holds the nodes'
 * records.
 */
#include "sim/bots/behaviour_tree.h"

#include "base/log.h"
#include "lockstep/assets/asset_types.h"
#include "sim/bots/bt_branch.h"
#include "sim/bots/bt_node_reader.h"

namespace korvalen::sim {

BehaviourTree::BehaviourTree() = default;
BehaviourTree::~BehaviourTree() = default;

void BehaviourTree::Update(Frame& frame, Car& car) const {
    if (IsDeactivated) return;
    BehaviourTreeComponent& component = car.BehaviourTreeComponent;
    if (!_root->IsDeactivated) {
        const BTParams p{frame, component, car, car.Fields.Player};
        // If the last update was in frame 10, frame 11 carries on, but frame 13 counts as a skip.
        // Frame 0 has no frame before it and never does.
        const bool hasSkipped = frame.Number() > 0 && component.LastUpdatedFrame != frame.Number() - 1;
        if (ResetOnSkippedFrames && hasSkipped) _root->Abort(p);
        _root->Update(p);
    }
    // This is also set when only the root is deactivated, so that does not count as a skip. A
    // deactivated tree returns earlier and does leave a gap.
    component.LastUpdatedFrame = frame.Number();
}

void BehaviourTree::Link(const lockstep::AssetDatabase& database, const DataNode& source) {
    _root = BTNodeReader(database).ReadNode(source["Tree"]);
    const int size = _root->Bind(0);
    log::Info("BehaviourTree {} requires {} bytes of node data", Guid(), size);
    // The size is known only after Bind. A tree that needs exactly kNodeDataSize bytes still fits.
    source["Tree"].Require(size <= BehaviourTreeComponent::kNodeDataSize,
                           "BehaviourTreeComponent.NodeData array out of bounds");
}

void Read(const DataNode& node, BehaviourTree& tree) {
    node.GetOptional("ResetOnSkippedFrames", tree.ResetOnSkippedFrames);
    node.GetOptional("IsDeactivated", tree.IsDeactivated);
}

void RegisterBehaviourTreeTypes(lockstep::AssetTypes& types) {
    types.Register<BehaviourTree>("BehaviourTree");
    types.Register("BTBranch", [](const DataNode& source) { return std::make_unique<BTBranch>(source); });
}

}  // namespace korvalen::sim
