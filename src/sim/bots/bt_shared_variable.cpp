/*
 * Finds the value behind a node's parameter for the car that runs the tree. ReadFrom settles at
 * load whether the parameter is a constant or a key. GetValue and SetValue then use the constant
 * or ask FindEntry for an address, which can lie in the blackboard, in the car itself or in
 * another live body. The value's type selects the FindEntry specialisation and with it the keys
 * that work: a known key of the wrong type passes loading and shows only at run time, as an empty
 * value.
 */
#include "sim/bots/bt_shared_variable.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "base/data_node.h"
#include "base/log.h"

namespace korvalen::sim {
namespace {

using Key = BehaviourTreeSharedData::Type;
using lockstep::Transform;

// In the order of the keys.
constexpr std::array<std::string_view, 16> kKeyNames = {
    "Player",    "Opponent",      "Ball",    "HomeGoalTransform", "AwayGoalTransform", "StartTransform",
    "MoveSpeed", "RotationSpeed", "Role",    "TeamPlayerCount",   "DashTime",          "RandomPosition",
    "IdleSpeed", "AIAccuracy",    "AILevel", "RandomDashDistance"};

// A name's index in the table is the key's number: "Ball" is at index 2, which is Type::Ball. A
// key added to the enumeration therefore needs its name at the same place in the table.
Key ReadKey(const DataNode& node) {
    const std::string name = node.AsString();
    const auto found = std::ranges::find(kKeyNames, name);
    node.Require(found != kKeyNames.end(), "\"" + name + "\" is not a key of the blackboard");
    return static_cast<Key>(found - kKeyNames.begin());
}

template <class Value>
Value ReadConstant(const DataNode& node) {
    if constexpr (std::same_as<Value, Transform>) {
        return {node["Position"].As<Vector3>(), node["Rotation"].As<Quaternion>()};
    } else if constexpr (std::same_as<Value, EntityRef>) {
        // ReadFrom takes every string as a key, so whatever gets here is some other kind of data.
        node.Fail("an entity can only be named by a key of the blackboard");
    } else {
        return node.As<Value>();
    }
}

// Handles are looked up anew at each use and the pointer is not kept, since a body can be gone by
// a later tick. A handle to anything but a ball or a car gives null.
BodyEntity* FindBody(Frame& frame, const EntityRef& ref) {
    if (ref.Type == EntityTypes::Ball) return frame.GetBall(EntityRefBall(ref));
    return ref.Type == EntityTypes::Car ? frame.GetCar(EntityRefCar(ref)) : nullptr;
}

// Passes null on, since the address of a member must not be taken through a null pointer.
Transform* TransformOf(BodyEntity* body) {
    return body != nullptr ? &body->Transform : nullptr;
}

// Where a key's value lives for this car; null when the key holds no value of the type. Enumerations are seen as the
// integers beneath them, so entries are copied as bytes.
template <class Value>
void* FindEntry(const BTParams& p, Key key);

template <>
void* FindEntry<int32_t>(const BTParams& p, Key key) {
    switch (key) {
        case Key::TeamPlayerCount: return &p.Blackboard().TeamPlayerCount;
        // Role and AILevel have int32_t beneath them, so a copy of four bytes fits exactly. With a
        // narrower type, SetValue would write past the entry.
        case Key::Role: return &p.Blackboard().Role;
        case Key::AILevel: return &p.Blackboard().AILevel;
        default: return nullptr;
    }
}

template <>
void* FindEntry<Fixed>(const BTParams& p, Key key) {
    switch (key) {
        case Key::MoveSpeed: return &p.Blackboard().MoveSpeed;
        case Key::IdleSpeed: return &p.Blackboard().IdleSpeed;
        case Key::RotationSpeed: return &p.Blackboard().RotationSpeed;
        case Key::DashTime: return &p.Blackboard().DashTime;
        case Key::AIAccuracy: return &p.Blackboard().AIAccuracy;
        case Key::RandomDashDistance: return &p.Blackboard().RandomDashDistance;
        default: return nullptr;
    }
}

template <>
void* FindEntry<EntityRef>(const BTParams& p, Key key) {
    switch (key) {
        // The car's own handle can be read but not overwritten, because SetValue does not exist
        // for entities.
        case Key::Player: return &p.entity.Ref;
        case Key::Opponent: return &p.Blackboard().Opponent;
        case Key::Ball: return &p.Blackboard().Ball;
        default: return nullptr;
    }
}

template <>
void* FindEntry<Transform>(const BTParams& p, Key key) {
    switch (key) {
        case Key::Player: return &p.entity.Transform;
        // The blackboard holds only a handle here, so the transform is the body's current one, and
        // null once the body is gone.
        case Key::Opponent: return TransformOf(FindBody(p.frame, p.Blackboard().Opponent));
        case Key::Ball: return TransformOf(FindBody(p.frame, p.Blackboard().Ball));
        case Key::HomeGoalTransform: return &p.Blackboard().HomeGoalTransform;
        case Key::AwayGoalTransform: return &p.Blackboard().AwayGoalTransform;
        case Key::StartTransform: return &p.Blackboard().StartTransform;
        default: return nullptr;
    }
}

template <>
void* FindEntry<Vector3>(const BTParams& p, Key key) {
    // RandomPosition is the one plain vector on the blackboard. Any other key works if it has a
    // transform: "Ball" gives the place of the ball, and "MoveSpeed" gives null. The result points
    // into that transform, so a write changes the position and leaves the rotation alone.
    if (key == Key::RandomPosition) return &p.Blackboard().RandomPosition;
    auto* transform = static_cast<Transform*>(FindEntry<Transform>(p, key));
    return transform != nullptr ? &transform->Position : nullptr;
}

}  // namespace

template <class Value>
std::optional<Value> BTSharedVariable<Value>::GetValue(const BTParams& p) const {
    // A parameter that the data left out also ends here, with an empty constant. Callers choose
    // their own default through value_or.
    if (!_isShared) return _staticValue;
    const void* entry = FindEntry<Value>(p, _variableType);
    if (entry == nullptr) return std::nullopt;
    Value value;
    std::memcpy(&value, entry, sizeof value);
    return value;
}

template <class Value>
void BTSharedVariable<Value>::SetValue(const BTParams& p, const Value& value) const
    requires std::same_as<Value, int32_t> || std::same_as<Value, Fixed> || std::same_as<Value, Vector3>
{
    if (!_isShared) {
        log::Warning("Setting non-shared values is not supported for '{}'",
                     kKeyNames[static_cast<size_t>(_variableType)]);
    } else if (void* entry = FindEntry<Value>(p, _variableType)) {
        std::memcpy(entry, &value, sizeof value);
    }
}

template <class Value>
const BodyEntity* BTSharedVariable<Value>::GetEntity(const BTParams& p) const
    requires std::same_as<Value, EntityRef>
{
    // A missing value becomes a default handle, so that FindBody alone decides whether there is a
    // body.
    return FindBody(p.frame, GetValue(p).value_or(EntityRef()));
}

template <class Value>
void BTSharedVariable<Value>::ReadFrom(const DataNode& node) {
    // A string is never tried as a constant, so a misspelt key fails at load.
    _isShared = node.IsString();
    if (_isShared) {
        _variableType = ReadKey(node);
    } else {
        _staticValue = ReadConstant<Value>(node);
    }
}

// The members are defined in this file only, so a parameter of a further type needs a line here
// and a FindEntry specialisation. SetValue and GetEntity are instantiated just for the types that
// their constraints admit.
template class BTSharedVariable<int32_t>;
template class BTSharedVariable<Fixed>;
template class BTSharedVariable<Vector3>;
template class BTSharedVariable<EntityRef>;
template class BTSharedVariable<Transform>;

}  // namespace korvalen::sim
