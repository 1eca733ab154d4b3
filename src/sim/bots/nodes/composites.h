#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "sim/bots/bt_parent_node.h"

namespace korvalen::lockstep {
class RngSession;
}  // namespace korvalen::lockstep

// The inner nodes of a tree.
namespace korvalen::sim {

// Runs its children in order for as long as they give one result. Its record is the index of the running child.
class BTOrderedComposite : public BTNodeWithData<int32_t, BTParentNode> {
protected:
    BTOrderedComposite(const DataNode& source, BTChildren children, BTStatus goOn)
        : BTNodeWithData(source, std::move(children)), _goOn(goOn) {}

private:
    BTStatus OnUpdate(const BTParams& p) const final;
    int CurrentChildIndex(const BTParams& p) const;

    BTStatus _goOn;
};

// Runs its children until one does not fail.
class BTSelector final : public BTOrderedComposite {
public:
    BTSelector(const DataNode& source, BTChildren children)
        : BTOrderedComposite(source, std::move(children), BTStatus::Failure) {}
};

// Runs its children until one does not succeed.
class BTSequence final : public BTOrderedComposite {
public:
    BTSequence(const DataNode& source, BTChildren children)
        : BTOrderedComposite(source, std::move(children), BTStatus::Success) {}
};

struct BTRandomSelectorData {
    static constexpr int kMaxChildren = 4;

    uint8_t CurrentOrderIndex;
    std::array<uint8_t, kMaxChildren> Order;  // indices of children
    uint8_t IsShuffled;
};

// A selector that shuffles its children for each run. Aborts still go by their authored order.
class BTRandomSelector final : public BTNodeWithData<BTRandomSelectorData, BTParentNode> {
public:
    BTRandomSelector(const DataNode& source, BTChildren children);

private:
    using Data = BTRandomSelectorData;

    BTStatus OnUpdate(const BTParams& p) const override;
    void OnReset(const BTParams& p) const override { SetData(p, Unshuffled()); }

    Data Unshuffled() const;
    Data CurrentOrder(const BTParams& p) const;
    void YieldToHigherPriority(const BTParams& p, Data& data) const;
    static void Shuffle(std::span<uint8_t> order, lockstep::RngSession& rng);
};

// Runs all its children once a tick, for `Count` ticks or for ever. Its record is the number of ticks so far.
class BTRepeater final : public BTNodeWithData<int32_t, BTParentNode> {
public:
    BTRepeater(const DataNode& source, BTChildren children);

private:
    BTStatus OnUpdate(const BTParams& p) const override;

    int _count = 0;
    bool _repeatForever = false;
    bool _endOnFailure = false;  // a child's failure in the last tick is the repeater's too
};

// Runs all its children in the same tick. It stops at the first that fails, and succeeds when all do at once.
class BTParallel final : public BTParentNode {
public:
    using BTParentNode::BTParentNode;

private:
    BTStatus OnUpdate(const BTParams& p) const override;
};

}  // namespace korvalen::sim
