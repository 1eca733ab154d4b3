/*
 * Gives composites what they share: resetting the nodes below them, placing their records, and
 * testing their leading conditions again for an abort. FindConditionInChildren does the testing,
 * and the two forms of CheckAbort decide which children it looks at.
 */
#include "sim/bots/bt_parent_node.h"

#include "base/data_node.h"

namespace korvalen::sim {

BTParentNode::BTParentNode(const DataNode& source, BTChildren children) : _children(std::move(children)) {
    if (const std::optional<DataNode> type = source.Find("AbortType")) {
        using enum BTAbortType;
        _abortType = type->AsOneOf<BTAbortType>(
            {{"None", None}, {"Self", Self}, {"LowerPriority", LowerPriority}, {"Both", Both}});
    }
}

void BTParentNode::Abort(const BTParams& p) const {
    for (const std::unique_ptr<BTNode>& child : _children) child->Abort(p);
    OnReset(p);
}

// The node's own record comes first, then each child's whole subtree. From offset 0, a record of 4
// bytes and two leaves of 8 and 4 start at 0, 4 and 12, and the result is 16.
int BTParentNode::Bind(int offset) {
    offset = BTNode::Bind(offset);
    for (const std::unique_ptr<BTNode>& child : _children) offset = child->Bind(offset);
    return offset;
}

bool BTParentNode::CheckAbort(const BTParams& p, int currentChildIndex, BTAbortType kind) const {
    if (!Matches(_abortType, kind)) return false;
    // Self looks only at the conditions before the running child, LowerPriority at all the leading
    // ones.
    if (kind == BTAbortType::Self) return !FindConditionInChildren(p, currentChildIndex, BTStatus::Success);
    return kind == BTAbortType::LowerPriority && FindConditionInChildren(p, ChildCount(), BTStatus::Success);
}

bool BTParentNode::FindConditionInChildren(const BTParams& p, int childCount, BTStatus status) const {
    bool isFound = false;
    for (int index = 0; index < childCount; ++index) {
        const BTNode& child = Child(index);
        if (child.IsDeactivated) continue;
        if (!child.IsConditional()) break;
        if (child.Update(p) != status) return false;
        isFound = true;
    }
    // False without any leading condition, so a composite that has no guards never interrupts a
    // later sibling.
    return isFound;
}

// Every composite asks this of each higher sibling in every tick, which is too often for a dynamic_cast.
bool CheckAbort(const BTNode& node, const BTParams& p, BTAbortType kind) {
    // The cast relies on BTParentNode being the only class whose IsComposite is true.
    return node.IsComposite() && static_cast<const BTParentNode&>(node).CheckAbort(p, 0, kind);
}

}  // namespace korvalen::sim
