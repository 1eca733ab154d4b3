/*
 * Decides which children a bot's tree updates in a tick, and what their results add up to. The
 * ordered composite and the random selector walk the children from a start index and store their
 * place only when a child returns Running, so the next tick resumes there. Before walking, they
 * ask whether a condition calls for an abort. The repeater and the parallel node instead start
 * from the first child on every tick. The nodes are const, so whatever must last between ticks
 * goes through GetData and SetData.
 */
#include "sim/bots/nodes/composites.h"

#include <algorithm>
#include <numeric>

#include <fmt/core.h>

#include "base/data_node.h"
#include "lockstep/math/rng_session.h"

namespace korvalen::sim {

BTStatus BTOrderedComposite::OnUpdate(const BTParams& p) const {
    const int current = CurrentChildIndex(p);
    // Index 0 is also what a fresh record reads as, so a self abort is considered only once the
    // run has moved past the first child.
    if (current > 0 && CheckAbort(p, current, BTAbortType::Self)) {
        Abort(p);
        return BTStatus::Failure;
    }
    for (int index = 0; index < current; ++index) {
        if (sim::CheckAbort(Child(index), p, BTAbortType::LowerPriority)) {
            Child(current).Abort(p);
            return _goOn;
        }
    }
    for (int index = current; index < ChildCount(); ++index) {
        // A deactivated child counts as having given `_goOn`. With every child deactivated, a
        // selector therefore fails and a sequence succeeds.
        if (Child(index).IsDeactivated) continue;
        const BTStatus status = Child(index).Update(p);
        // In a sequence whose child 1 is running, the record becomes 1. Child 0 is then not
        // updated on the next tick, only asked about aborts.
        if (status == BTStatus::Running) SetData(p, index);
        if (status != _goOn) return status;
    }
    return _goOn;
}

// An index outside the children falls back to 0, so the result can go to Child() whenever there is
// at least one child.
int BTOrderedComposite::CurrentChildIndex(const BTParams& p) const {
    const int index = GetData(p);
    return index >= 0 && index < ChildCount() ? index : 0;
}

BTRandomSelector::BTRandomSelector(const DataNode& source, BTChildren children)
    : BTNodeWithData(source, std::move(children)) {
    // Order has a fixed number of slots, and the code below fills, compares and shuffles its first
    // ChildCount() entries. This check keeps those within the array.
    source.Require(ChildCount() <= Data::kMaxChildren,
                   fmt::format("BTRandomSelector has too many children (max = {})", Data::kMaxChildren));
}

BTStatus BTRandomSelector::OnUpdate(const BTParams& p) const {
    Data data = CurrentOrder(p);
    const int current = data.Order[data.CurrentOrderIndex];
    if (current > 0 && CheckAbort(p, current, BTAbortType::Self)) {
        Abort(p);
        return BTStatus::Failure;
    }
    YieldToHigherPriority(p, data);

    const auto children = static_cast<uint8_t>(ChildCount());  // at most kMaxChildren
    for (; data.CurrentOrderIndex < children; ++data.CurrentOrderIndex) {
        const BTNode& child = Child(data.Order[data.CurrentOrderIndex]);
        if (child.IsDeactivated) continue;
        const BTStatus status = child.Update(p);
        if (status == BTStatus::Running) SetData(p, data);
        if (status != BTStatus::Failure) return status;
    }
    return BTStatus::Failure;
}

BTRandomSelector::Data BTRandomSelector::Unshuffled() const {
    Data data{};
    std::iota(data.Order.begin(), data.Order.begin() + ChildCount(), 0);
    return data;
}

// The order of the run under way, or a new one. The record is believed only if it can be a shuffled order: a new
// car's is all zero.
BTRandomSelector::Data BTRandomSelector::CurrentOrder(const BTParams& p) const {
    const Data stored = GetData(p);
    Data fresh = Unshuffled();
    // A permutation alone is not enough: OnReset stores the authored order, which is one too. The
    // cleared flag is what makes the next run shuffle again.
    if (stored.IsShuffled != 0 && stored.CurrentOrderIndex < ChildCount() &&
        std::is_permutation(stored.Order.begin(), stored.Order.begin() + ChildCount(), fresh.Order.begin())) {
        return stored;
    }
    Shuffle(std::span(fresh.Order).first(static_cast<size_t>(ChildCount())), p.Rng());
    fresh.IsShuffled = 1;
    return fresh;
}

void BTRandomSelector::YieldToHigherPriority(const BTParams& p, Data& data) const {
    const int current = data.Order[data.CurrentOrderIndex];
    for (int index = 0; index < current; ++index) {
        if (!sim::CheckAbort(Child(index), p, BTAbortType::LowerPriority)) continue;
        Child(current).Abort(p);
        // The index is a child's, while the record holds a position in the shuffled order, so it
        // must be looked up. With Order {2, 0, 1}, child 0 is at position 1. Unused slots hold 0,
        // but they come after the real entries and so are not found first.
        data.CurrentOrderIndex = static_cast<uint8_t>(std::ranges::find(data.Order, index) - data.Order.begin());
    }
}

// Swaps a random remaining entry to the front, then goes on with the rest. From {0, 1, 2}, picks
// of 2, 1 and 0 give {2, 1, 0} and then {2, 0, 1}. The pick is used as an index, so it must stay
// below the size.
void BTRandomSelector::Shuffle(std::span<uint8_t> order, lockstep::RngSession& rng) {
    for (; !order.empty(); order = order.subspan(1)) {
        const int pick = rng.NextInt(0, static_cast<int>(order.size()));
        std::swap(order.front(), order[static_cast<size_t>(pick)]);
    }
}

BTRepeater::BTRepeater(const DataNode& source, BTChildren children) : BTNodeWithData(source, std::move(children)) {
    source.GetOptional("Count", _count);
    source.GetOptional("RepeatForever", _repeatForever);
    source.GetOptional("EndOnFailure", _endOnFailure);
}

BTStatus BTRepeater::OnUpdate(const BTParams& p) const {
    bool hasFailure = false;
    // A failure does not cut the loop short, and it is forgotten at the end of the tick.
    for (int index = 0; index < ChildCount(); ++index) {
        if (!Child(index).IsDeactivated && Child(index).Update(p) == BTStatus::Failure) hasFailure = true;
    }
    if (_repeatForever) return BTStatus::Running;

    // The sum is 64 bits wide so that adding 1 cannot overflow. With a count of 3 the record goes
    // 0, 1, 2 and the third tick ends the run; a count of 0 still gives one tick.
    const int64_t iteration = int64_t{GetData(p)} + 1;
    if (iteration >= _count) return hasFailure && _endOnFailure ? BTStatus::Failure : BTStatus::Success;
    SetData(p, static_cast<int32_t>(iteration));
    return BTStatus::Running;
}

BTStatus BTParallel::OnUpdate(const BTParams& p) const {
    // The tally starts again each tick, so a child that succeeded earlier is updated again and
    // must succeed together with the others.
    int successes = 0;
    for (int index = 0; index < ChildCount(); ++index) {
        if (Child(index).IsDeactivated) continue;
        const BTStatus status = Child(index).Update(p);
        if (status == BTStatus::Failure) return status;
        if (status == BTStatus::Success) ++successes;
    }
    return successes == ChildCount() ? BTStatus::Success : BTStatus::Running;
}

}  // namespace korvalen::sim
