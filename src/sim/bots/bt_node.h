#pragma once

#include <bit>
#include <cstring>
#include <type_traits>

#include "sim/bots/behaviour_tree_component.h"
#include "sim/bots/bt_params.h"
#include "sim/bots/bt_utils.h"

namespace korvalen::sim {

enum class BTStatus { Success, Failure, Running };

// When a composite tests its leading conditions again, although a later node is running.
enum class BTAbortType {
    None,
    Self,           // It gives up when they stop holding.
    LowerPriority,  // It interrupts a later sibling when they start to hold.
    Both,
};

constexpr bool Matches(BTAbortType type, BTAbortType kind) {
    return type == kind || type == BTAbortType::Both;
}

// A node of a behaviour tree. It is shared by all cars and never changes once loaded: what it must remember between
// ticks goes into its record in the car's node data.
class BTNode {
public:
    BTNode() = default;
    BTNode(const BTNode&) = delete;
    BTNode& operator=(const BTNode&) = delete;
    virtual ~BTNode() = default;

    // Runs the node once. A node that finishes starts afresh the next time.
    BTStatus Update(const BTParams& p) const {
        const BTStatus status = OnUpdate(p);
        if (status != BTStatus::Running) OnReset(p);
        return status;
    }

    // Resets the node and everything below it, without running any of it.
    virtual void Abort(const BTParams& p) const { OnReset(p); }

    virtual bool IsConditional() const { return false; }
    virtual bool IsComposite() const { return false; }

    // Places the records of this node and of those below it from `offset` on, and returns where they end.
    virtual int Bind(int offset) {
        _dataOffset = offset;
        return offset + CalculateDataSize();
    }

    bool IsDeactivated = false;  // its parent passes it over

protected:
    virtual BTStatus OnUpdate(const BTParams& p) const = 0;
    virtual void OnReset(const BTParams& /*p*/) const {}
    virtual int CalculateDataSize() const { return 0; }

    int DataOffset() const { return _dataOffset; }

private:
    int _dataOffset = 0;
};

// A question about the match, answered at once. Composites treat their leading conditions as guards.
class BTConditionalNode : public BTNode {
public:
    bool IsConditional() const final { return true; }

private:
    virtual bool Holds(const BTParams& p) const = 0;

    BTStatus OnUpdate(const BTParams& p) const final { return Holds(p) ? BTStatus::Success : BTStatus::Failure; }
};

// Gives a node a record, which is all zero after a reset. A snapshot can put any bytes into it.
template <class Data, class Base = BTNode>
class BTNodeWithData : public Base {
    static_assert(std::has_unique_object_representations_v<Data>, "Records are checksummed byte by byte");
    static_assert(std::endian::native == std::endian::little, "Records are sent as they lie in memory");

public:
    using Base::Base;

protected:
    // Records are copied in and out, because they are aligned to four bytes only.
    Data GetData(const BTParams& p) const {
        Data data;
        std::memcpy(&data, p.component.NodeDataGetter(this->DataOffset()), sizeof data);
        return data;
    }

    void SetData(const BTParams& p, const Data& data) const {
        std::memcpy(p.component.NodeDataGetter(this->DataOffset()), &data, sizeof data);
    }

    void OnReset(const BTParams& p) const override { SetData(p, Data{}); }
    int CalculateDataSize() const final { return BTUtils::RoundUp(sizeof(Data)); }
};

}  // namespace korvalen::sim
