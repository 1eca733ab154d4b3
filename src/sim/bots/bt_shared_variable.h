#pragma once

#include <optional>

#include "sim/bots/bt_params.h"

namespace korvalen::sim {

// A node's parameter. In data it is either a constant, or the key of a blackboard entry such as "Ball".
template <class Value>
class BTSharedVariable {
public:
    // Empty for a parameter that was left out, a key that holds no such value, and an entity that is gone.
    std::optional<Value> GetValue(const BTParams& p) const;

    // Does nothing for a key that holds no such value, and warns for a constant. Setting the position of an entity
    // moves it.
    void SetValue(const BTParams& p, const Value& value) const
        requires std::same_as<Value, int32_t> || std::same_as<Value, Fixed> || std::same_as<Value, Vector3>;

    // The car or ball that the handle names, if it is live.
    const BodyEntity* GetEntity(const BTParams& p) const
        requires std::same_as<Value, EntityRef>;

    friend void Read(const DataNode& node, BTSharedVariable& variable) { variable.ReadFrom(node); }

private:
    void ReadFrom(const DataNode& node);

    BehaviourTreeSharedData::Type _variableType{};
    bool _isShared = false;
    std::optional<Value> _staticValue;
};

using BTSharedInt = BTSharedVariable<int32_t>;
using BTSharedFP = BTSharedVariable<Fixed>;
using BTSharedVector3 = BTSharedVariable<Vector3>;
using BTSharedEntity = BTSharedVariable<EntityRef>;
using BTSharedTransform3D = BTSharedVariable<lockstep::Transform>;

}  // namespace korvalen::sim
