/*
 * Steers a bot's car, either through its stick or by turning its body. For the goto nodes, the
 * shared update asks the derived class for a direction each tick, fails if there is none, and
 * otherwise turns it into stick input until the car is near enough. That direction must keep its
 * full length, since the length is the distance still to go. Nodes with a random element draw it
 * once and keep it in their record, so the goal does not jump about between ticks. BTLookAt stands
 * apart and writes the car's rotation itself.
 */
#include "sim/bots/nodes/movement.h"

#include "base/data_node.h"

namespace korvalen::sim {

BTGotoBase::BTGotoBase(const DataNode& source, const char* distanceField) {
    source.GetOptional("RotationSpeed", _rotationSpeed);
    source.GetOptional(distanceField, _successDistance);
    source.GetOptional("UseIdleSpeed", _useIdleSpeed);
}

BTStatus BTGotoBase::OnUpdate(const BTParams& p) const {
    const std::optional<Vector3> direction = Direction(p);
    return direction ? UpdateMove(p, *direction) : BTStatus::Failure;
}

BTStatus BTGotoBase::UpdateMove(const BTParams& p, Vector3 direction) const {
    // This must come before the direction is blended or normalized, as its length is lost then. On
    // success the stick is not written in this tick.
    if (direction.SqrMagnitude() <= _successDistance * _successDistance) return BTStatus::Success;

    // The direction still has its length here, so a far target pulls the car round faster than a near one.
    const Fixed rotationSpeed = _rotationSpeed.GetValue(p).value_or(0);
    if (rotationSpeed > 0) {
        // Forward has length 1 and the offset its full length. With a blend of 0.1 and a target
        // square to the right, an offset of 10 turns the heading by about 48 degrees, and one of 2
        // by about 13.
        direction = Lerp(p.entity.Transform.Rotation.Forward(), direction, p.frame.DeltaTime() * rotationSpeed);
    }
    // Normalizing makes the stick full or half whatever the distance, so the car does not slow
    // down as it gets near.
    p.SeatInput().Movement = direction.Normalized().XZ() * (_useIdleSpeed ? 0.5_fx : 1);
    return BTStatus::Running;
}

BTGoto::BTGoto(const DataNode& source, const char* distanceField) : BTGotoBase(source, distanceField) {
    source.Get("Target", _target);
}

std::optional<Vector3> BTGoto::Direction(const BTParams& p) const {
    const std::optional<Vector3> target = _target.GetValue(p);
    if (!target) return std::nullopt;
    return (*target - p.Position()).Flattened();
}

BTGotoEntity::BTGotoEntity(const DataNode& source) : BTGotoBase(source, "Distance") {
    source.Get("TargetEntity", _targetEntity);
    source.GetOptional("LookAhead", _lookAhead);
}

std::optional<Vector3> BTGotoEntity::Direction(const BTParams& p) const {
    const BodyEntity* target = _targetEntity.GetEntity(p);
    if (target == nullptr) return std::nullopt;

    Vector3 goal = target->Transform.Position;
    if (_lookAhead > 0) {
        const Vector3 ownCourse = p.entity.Body.Velocity.Flattened().Normalized();
        const Vector3 targetCourse = target->Body.Velocity.Flattened().Normalized();
        // The lead shrinks with the angle between the two courses. With a `LookAhead` of 4,
        // courses 60 degrees apart give 2 and courses at right angles give none. Abs gives a
        // target coming head-on the full lead as well.
        goal += targetCourse * _lookAhead * Abs(Dot(ownCourse, targetCourse));
    }
    return (goal - p.Position()).Flattened();
}

BTGotoParallel::BTGotoParallel(const DataNode& source) : BTNodeWithData(source, "SuccessDistance") {
    source.Get("Target", _target);
    source.Get("MinRatio", _minRatio);
    source.Get("MaxRatio", _maxRatio);
    source.GetOptional("LeftRightThreshold", _leftRightThreshold);
}

std::optional<Vector3> BTGotoParallel::Direction(const BTParams& p) const {
    const std::optional<Vector3> target = _target.GetValue(p);
    if (!target) return std::nullopt;

    BTGotoParallelData data = GetData(p);
    // Zero marks a distance not yet drawn, so the lower bound is raised above zero to keep a real
    // draw from looking like that. Despite its name the ratio is a plain distance along X.
    if (data.ParallelRatio == 0) data.ParallelRatio = p.Rng().Next(Max(_minRatio, Fixed::Epsilon()), _maxRatio);
    const Fixed sideways = p.Position().X - target->X;
    // The threshold keeps the car from switching sides while it is almost level with the target.
    // With a threshold of 2, a car that chose the right keeps it at 1 to the left and changes over
    // at 2.
    if (data.Multi == 0 || Abs(sideways) >= _leftRightThreshold) data.Multi = sideways > 0 ? 1 : -1;
    SetData(p, data);

    return (*target + Vector3::Right() * (data.ParallelRatio * data.Multi) - p.Position()).Flattened();
}

BTGotoAimAt::BTGotoAimAt(const DataNode& source) : BTNodeWithData(source, "SuccessDistance") {
    source.Get("Target", _target);
    source.Get("AimTarget", _aimTarget);
    source.Get("Offset", _offset);
    source.GetOptional("AIAccuracy", _aiAccuracy);
    source.GetOptional("ParallelOffset", _parallelOffset);
}

std::optional<Vector3> BTGotoAimAt::Direction(const BTParams& p) const {
    const std::optional<Vector3> target = _target.GetValue(p);
    const std::optional<Vector3> aimTarget = _aimTarget.GetValue(p);
    if (!target || !aimTarget) return std::nullopt;

    const Fixed accuracy = _aiAccuracy.GetValue(p).value_or(1);
    const Vector3 shot = (*aimTarget - *target).Flattened().Normalized();
    // The goal lies on the far side of the target from the aim target. With the target at the
    // origin, the aim at Z 50, an offset of 4 and an accuracy of 0.5, it is at Z -2.
    Vector3 goal = target->Flattened() - shot * (_offset * Clamp01(accuracy));
    if (accuracy < 1) {
        const Vector3 approach = (target->Flattened() - p.Position()).Normalized();
        // Swapping X and Z and negating one turns the approach by 90 degrees on the ground, so the
        // miss goes sideways: an approach of (0, 0, 1) gives (1, 0, 0).
        goal += Vector3{approach.Z, 0, -approach.X} * Miss(p, accuracy);
    }
    return goal - p.Position();
}

Fixed BTGotoAimAt::Miss(const BTParams& p, Fixed accuracy) const {
    // Zero stands for not yet drawn. With an accuracy of 0.75 and a `ParallelOffset` of 2, the
    // miss lies within 0.5 to either side. Later changes in accuracy do not alter a stored miss.
    if (GetData(p) == 0) SetData(p, p.Rng().Next(-1, 1) * (1 - accuracy) * _parallelOffset);
    return GetData(p);
}

BTLookAt::BTLookAt(const DataNode& source) {
    source.Get("Target", _target);
    source.Get("RotationSpeed", _rotationSpeed);
    source.GetOptional("AngleInDeg", _angleInDeg);
}

BTStatus BTLookAt::OnUpdate(const BTParams& p) const {
    const std::optional<Vector3> target = _target.GetValue(p);
    const std::optional<Fixed> rotationSpeed = _rotationSpeed.GetValue(p);
    // A missing rotation speed fails here, whereas the goto nodes take it to mean an instant turn.
    if (!target || !rotationSpeed) return BTStatus::Failure;

    const Quaternion look = Quaternion::LookRotation((*target - p.Position()).Flattened());
    Quaternion& rotation = p.entity.Transform.Rotation;
    // Each tick closes a share of the angle that is left, so the turn slows towards its end: at a
    // share of one half, 40 degrees become 20, then 10. The reference writes straight to the car,
    // and the angle is tested after this step.
    rotation = Lerp(rotation, look, p.frame.DeltaTime() * *rotationSpeed);
    return AngleInDegrees(look, rotation) <= _angleInDeg ? BTStatus::Success : BTStatus::Running;
}

}  // namespace korvalen::sim
