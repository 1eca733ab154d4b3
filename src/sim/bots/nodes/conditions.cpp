/*
 * Answers yes-or-no questions about the match from values looked up at the moment of asking. Each
 * constructor reads its settings from the data node, and Holds then fetches the inputs, gives
 * false if one is missing, and compares the rest. Quantities worked out here, such as distances,
 * speeds and dot products, mostly go through a tolerant comparison, while stored numbers are
 * compared exactly. No condition keeps anything between calls.
 */
#include "sim/bots/nodes/conditions.h"

#include "base/data_node.h"
#include "sim/bots/nodes/nearest_car.h"

namespace korvalen::sim {
namespace {

// Any other axis gives 0 for both points, so the answer then depends on the operation alone.
Fixed GetComponent(const Vector3& vector, int axis) {
    switch (axis) {
        case 0: return vector.X;
        case 1: return vector.Y;
        case 2: return vector.Z;
        default: return 0;
    }
}

}  // namespace

BTCheckCloserTo::BTCheckCloserTo(const DataNode& source) {
    source.Get("Source", _source);
    source.Get("TargetA", _targetA);
    source.Get("TargetB", _targetB);
    source.GetOptional("Threshold", _threshold);
}

bool BTCheckCloserTo::Holds(const BTParams& p) const {
    const std::optional<Vector3> source = _source.GetValue(p);
    const std::optional<Vector3> a = _targetA.GetValue(p);
    const std::optional<Vector3> b = _targetB.GetValue(p);
    // Squared lengths order the same way as lengths and need no root. With A 5 away, B 4 away and
    // a threshold of 10, 25 < 16 + 10 holds although B is nearer. With no threshold a tie does not
    // hold.
    return source && a && b && (*a - *source).XZ().SqrMagnitude() < (*b - *source).XZ().SqrMagnitude() + _threshold;
}

BTCheckDistance::BTCheckDistance(const DataNode& source) {
    source.Get("Source", _source);
    source.Get("Target", _target);
    source.Get("Distance", _distance);
    source.Get("Operation", _operation);
    source.GetOptional("ZeroX", _zeroX);
    source.GetOptional("ZeroY", _zeroY);
    source.GetOptional("ZeroZ", _zeroZ);
}

bool BTCheckDistance::Holds(const BTParams& p) const {
    const std::optional<Vector3> source = _source.GetValue(p);
    const std::optional<Vector3> target = _target.GetValue(p);
    const std::optional<Fixed> distance = _distance.GetValue(p);
    if (!source || !target || !distance) return false;

    Vector3 offset = *target - *source;
    // The axes are dropped before the length is taken. An offset of (3, 10, 4) with ZeroY has a
    // squared length of 25, which matches a distance of 5.
    if (_zeroX) offset = MathAddon::ZeroX(offset);
    if (_zeroY) offset = MathAddon::ZeroY(offset);
    if (_zeroZ) offset = MathAddon::ZeroZ(offset);
    // Both sides are squared, so the tolerance applies to squares, and a negative distance would
    // act as its positive.
    return CompareTolerantly(offset.SqrMagnitude(), _operation, *distance * *distance);
}

BTCheckFacing::BTCheckFacing(const DataNode& source) {
    source.Get("Source", _source);
    source.Get("Target", _target);
    source.Get("Dot", _dot);
    source.Get("Operation", _operation);
}

bool BTCheckFacing::Holds(const BTParams& p) const {
    const std::optional<lockstep::Transform> source = _source.GetValue(p);
    const std::optional<Vector3> target = _target.GetValue(p);
    if (!source || !target) return false;

    // Both vectors must have length 1 for the dot product to be the cosine of the angle between
    // them. For a level car, a `Dot` of 0.5 means 60 degrees off the target. Flattening keeps the
    // target's height out of it.
    const Vector3 toTarget = (*target - source->Position).Flattened().Normalized();
    return CompareTolerantly(Dot(source->Rotation.Forward().Normalized(), toTarget), _operation, _dot);
}

BTCheckFieldPosition::BTCheckFieldPosition(const DataNode& source) {
    source.Get("Transform", _transform);
    source.Get("HomeGoal", _homeGoal);
    source.Get("AwayGoal", _awayGoal);
    source.Get("MinPercent", _minPercent);
    source.Get("MaxPercent", _maxPercent);
}

bool BTCheckFieldPosition::Holds(const BTParams& p) const {
    const std::optional<Vector3> point = _transform.GetValue(p);
    const std::optional<Vector3> home = _homeGoal.GetValue(p);
    const std::optional<Vector3> away = _awayGoal.GetValue(p);
    // Goals at the same Z would make the division below divide by zero.
    if (!point || !home || !away || away->Z == home->Z) return false;

    // The limits are fractions, not values up to 100. With goals at Z -50 and 50, a point at Z 25
    // gives 75 / 100 = 0.75. Abs lets the home goal be at either end.
    const Fixed ratio = Abs(point->Z - home->Z) / Abs(away->Z - home->Z);
    return _minPercent <= ratio && ratio <= _maxPercent;
}

BTCheckGameState::BTCheckGameState(const DataNode& source) {
    using enum EGameplayState;
    // The text in the data must be one of these names. A state added to the enum needs an entry
    // here before a tree can ask for it.
    _gameplayState = source["GameplayState"].AsOneOf<EGameplayState>({
        {"None", None},
        {"WaitingForPlayers", WaitingForPlayers},
        {"Preparation", Preparation},
        {"Warmup", Warmup},
        {"Game", Game},
        {"Score", Score},
        {"Finished", Finished},
    });
}

bool BTCheckGameState::Holds(const BTParams& p) const {
    const Gameplay* gameplay = p.frame.GetGameplay();
    // Without a gameplay object this is false even when the wanted state is None.
    return gameplay != nullptr && gameplay->State() == _gameplayState;
}

BTCheckIsClosestOfTeam::BTCheckIsClosestOfTeam(const DataNode& source) {
    source.Get("Destination", _destination);
}

bool BTCheckIsClosestOfTeam::Holds(const BTParams& p) const {
    const std::optional<Vector3> destination = _destination.GetValue(p);
    const auto isOfTeam = [&](const Car& car) { return car.Fields.TeamID == p.entity.Fields.TeamID; };
    // The bot's own car passes the test too, so it competes with its team-mates. The result is
    // compared by address, which needs `p.entity` to be the car in the frame and not a copy.
    // Height counts in this distance.
    return destination && NearestCar(p.frame, *destination, isOfTeam) == &p.entity;
}

BTCheckRandom::BTCheckRandom(const DataNode& source) {
    source.Get("Chance", _chance);
}

bool BTCheckRandom::Holds(const BTParams& p) const {
    // Nothing is stored, so the answer may change from one tick to the next. With a chance of
    // 0.25, a draw of exactly 0.25 still holds.
    return p.Rng().Next() <= _chance;
}

BTCheckSpeed::BTCheckSpeed(const DataNode& source) {
    source.Get("Source", _source);
    source.Get("Speed", _speed);
    source.Get("Operation", _operation);
}

bool BTCheckSpeed::Holds(const BTParams& p) const {
    const BodyEntity* entity = _source.GetEntity(p);
    // Vertical speed is left out: a ball that drops straight down has speed 0, and one moving at 3
    // along X and 4 along Z has speed 5.
    return entity != nullptr && CompareTolerantly(entity->Body.Velocity.XZ().Magnitude(), _operation, _speed);
}

BTCheckVelocityFacing::BTCheckVelocityFacing(const DataNode& source) {
    source.Get("Source", _source);
    source.Get("ReferencePosition", _referencePosition);
    source.Get("Dot", _dot);
    source.Get("Operation", _operation);
}

bool BTCheckVelocityFacing::Holds(const BTParams& p) const {
    const BodyEntity* entity = _source.GetEntity(p);
    const std::optional<Vector3> reference = _referencePosition.GetValue(p);
    if (entity == nullptr || !reference) return false;
    // Neither vector is normalized, so `Dot` is no cosine here. An entity 10 away that leaves at
    // speed 5 gives 50, one that comes straight in gives -50, and one that passes side-on gives 0.
    return CompareTolerantly(Dot(entity->Transform.Position - *reference, entity->Body.Velocity), _operation, _dot);
}

template <class SharedNumber>
BTCompare<SharedNumber>::BTCompare(const DataNode& source) {
    source.Get("A", _a);
    source.Get("B", _b);
    source.Get("Operation", _operation);
}

template <class SharedNumber>
bool BTCompare<SharedNumber>::Holds(const BTParams& p) const {
    const auto a = _a.GetValue(p);
    const auto b = _b.GetValue(p);
    return a && b && CompareExactly(*a, _operation, *b);
}

// The template's bodies are visible only in this source file, so each number type must be
// instantiated here. Using BTCompare with another type would otherwise fail to link.
template class BTCompare<BTSharedFP>;
template class BTCompare<BTSharedInt>;

BTCompareVector3::BTCompareVector3(const DataNode& source) {
    source.Get("A", _a);
    source.Get("B", _b);
    source.Get("Axis", _axis);
    source.Get("Operation", _operation);
}

bool BTCompareVector3::Holds(const BTParams& p) const {
    const std::optional<Vector3> a = _a.GetValue(p);
    const std::optional<Vector3> b = _b.GetValue(p);
    return a && b && CompareExactly(GetComponent(*a, _axis), _operation, GetComponent(*b, _axis));
}

}  // namespace korvalen::sim
