#pragma once

#include <memory>
#include <vector>

#include "sim/bots/bt_node.h"

namespace korvalen::sim {

using BTChildren = std::vector<std::unique_ptr<BTNode>>;

// A node that runs others. The first child has the highest priority.
class BTParentNode : public BTNode {
public:
    BTParentNode(const DataNode& source, BTChildren children);

    void Abort(const BTParams& p) const final;
    bool IsComposite() const final { return true; }
    int Bind(int offset) final;

protected:
    int ChildCount() const { return static_cast<int>(_children.size()); }
    const BTNode& Child(int index) const { return *_children[static_cast<size_t>(index)]; }

    // Whether the composite wants an abort of this kind while the given child runs.
    bool CheckAbort(const BTParams& p, int currentChildIndex, BTAbortType kind) const;

private:
    friend bool CheckAbort(const BTNode& node, const BTParams& p, BTAbortType kind);

    // Whether the first `childCount` children start with conditions, and all of those give `status`.
    bool FindConditionInChildren(const BTParams& p, int childCount, BTStatus status) const;

    BTAbortType _abortType = BTAbortType::None;
    BTChildren _children;
};

// Whether a composite wants an abort of this kind before any of its children runs, as a sibling that has a higher
// priority than the running one must ask. Any other node never does.
bool CheckAbort(const BTNode& node, const BTParams& p, BTAbortType kind);

}  // namespace korvalen::sim
