/*
 * Turns data into nodes by recursion. ReadNode follows a string to a shared branch, or else picks
 * a builder by the type's name, and Build calls ReadNode again for the children before it
 * constructs their parent. The branches being expanded are kept on a stack, so that a cycle ends
 * in an error and not in endless recursion. The nodes have no places for their records yet:
 * whoever keeps the root must call Bind on it.
 */
#include "sim/bots/bt_node_reader.h"

#include <algorithm>

#include "lockstep/assets/asset_database.h"
#include "sim/bots/bt_branch.h"
#include "sim/bots/nodes/actions.h"
#include "sim/bots/nodes/composites.h"
#include "sim/bots/nodes/conditions.h"
#include "sim/bots/nodes/movement.h"
#include "sim/bots/nodes/values.h"

namespace korvalen::sim {

std::unique_ptr<BTNode> BTNodeReader::ReadNode(const DataNode& source) {
    // A link has no fields of its own, so whether the branch is deactivated is set on the node
    // inside the branch, for all its uses alike.
    if (source.IsString()) return ReadBranch(source);
    std::unique_ptr<BTNode> node = (this->*BuilderOf(source["Node"]))(source);
    // Read here for every type, so the nodes' constructors need not handle it.
    source.GetOptional("IsDeactivated", node->IsDeactivated);
    return node;
}

BTNodeReader::Builder BTNodeReader::BuilderOf(const DataNode& type) {
    // A new type of node must be entered here before data can name it. The entry also makes the
    // compiler instantiate Build for it.
    return type.AsOneOf<Builder>({
        {"BTSelector", &BTNodeReader::Build<BTSelector>},
        {"BTSequence", &BTNodeReader::Build<BTSequence>},
        {"BTRandomSelector", &BTNodeReader::Build<BTRandomSelector>},
        {"BTRepeater", &BTNodeReader::Build<BTRepeater>},
        {"BTParallel", &BTNodeReader::Build<BTParallel>},
        {"BTCheckCloserTo", &BTNodeReader::Build<BTCheckCloserTo>},
        {"BTCheckDistance", &BTNodeReader::Build<BTCheckDistance>},
        {"BTCheckFacing", &BTNodeReader::Build<BTCheckFacing>},
        {"BTCheckFieldPosition", &BTNodeReader::Build<BTCheckFieldPosition>},
        {"BTCheckGameState", &BTNodeReader::Build<BTCheckGameState>},
        {"BTCheckIsClosestOfTeam", &BTNodeReader::Build<BTCheckIsClosestOfTeam>},
        {"BTCheckRandom", &BTNodeReader::Build<BTCheckRandom>},
        {"BTCheckSpeed", &BTNodeReader::Build<BTCheckSpeed>},
        {"BTCheckVelocityFacing", &BTNodeReader::Build<BTCheckVelocityFacing>},
        {"BTCompareFP", &BTNodeReader::Build<BTCompareFP>},
        {"BTCompareInt", &BTNodeReader::Build<BTCompareInt>},
        {"BTCompareVector3", &BTNodeReader::Build<BTCompareVector3>},
        {"BTGoto", &BTNodeReader::Build<BTGoto>},
        {"BTGotoPosition", &BTNodeReader::Build<BTGotoPosition>},
        {"BTGotoEntity", &BTNodeReader::Build<BTGotoEntity>},
        {"BTGotoParallel", &BTNodeReader::Build<BTGotoParallel>},
        {"BTGotoAimAt", &BTNodeReader::Build<BTGotoAimAt>},
        {"BTLookAt", &BTNodeReader::Build<BTLookAt>},
        {"BTDash", &BTNodeReader::Build<BTDash>},
        {"BTDisableCarMovement", &BTNodeReader::Build<BTDisableCarMovement>},
        {"BTNitro", &BTNodeReader::Build<BTNitro>},
        {"BTWait", &BTNodeReader::Build<BTWait>},
        {"BTSelectOpponent", &BTNodeReader::Build<BTSelectOpponent>},
        {"BTSetRandomPosition", &BTNodeReader::Build<BTSetRandomPosition>},
        {"BTSetInt", &BTNodeReader::Build<BTSetInt>},
        {"MultiplyFP", &BTNodeReader::Build<MultiplyFP>},
        {"SetRandomFP", &BTNodeReader::Build<SetRandomFP>},
    });
}

template <class Node>
std::unique_ptr<BTNode> BTNodeReader::Build(const DataNode& source) {
    // Only composites take children. They are built in the order of the data, which becomes their
    // priority, and the parent then owns them.
    if constexpr (std::derived_from<Node, BTParentNode>) {
        BTChildren children;
        for (const DataNode& child : source["Children"].Elements()) children.push_back(ReadNode(child));
        return std::make_unique<Node>(source, std::move(children));
    } else {
        return std::make_unique<Node>(source);
    }
}

std::unique_ptr<BTNode> BTNodeReader::ReadBranch(const DataNode& link) {
    const auto& branch = _database.Require<BTBranch>(link);
    // Branches are compared by address, and only those still open count. A branch that uses B
    // twice is fine, but if A uses B and B uses A, the second A fails here.
    link.Require(std::ranges::count(_openBranches, &branch) == 0, "\"" + branch.Guid() + "\" contains itself");

    _openBranches.push_back(&branch);
    std::unique_ptr<BTNode> node = ReadNode(branch.Tree());
    // Closed again, so that a later sibling can use the same branch.
    _openBranches.pop_back();
    return node;
}

}  // namespace korvalen::sim
