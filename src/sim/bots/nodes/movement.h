#pragma once

#include "sim/bots/bt_node.h"
#include "sim/bots/bt_shared_variable.h"

// The leaves that steer. Each fails when its target has no value.
namespace korvalen::sim {

// Holds the stick towards a point that it chooses anew every tick, and succeeds on getting near enough.
class BTGotoBase : public BTNode {
public:
    // `distanceField` names the field that says how near is near enough.
    BTGotoBase(const DataNode& source, const char* distanceField);

private:
    // From the car to where it should go.
    virtual std::optional<Vector3> Direction(const BTParams& p) const = 0;

    BTStatus OnUpdate(const BTParams& p) const final;
    BTStatus UpdateMove(const BTParams& p, Vector3 direction) const;

    BTSharedFP _rotationSpeed;  // without one the car turns at once
    Fixed _successDistance;
    bool _useIdleSpeed = false;  // half stick
};

// Drives to a point.
class BTGoto : public BTGotoBase {
public:
    explicit BTGoto(const DataNode& source, const char* distanceField = "Distance");

private:
    std::optional<Vector3> Direction(const BTParams& p) const final;

    BTSharedVector3 _target;
};

class BTGotoPosition final : public BTGoto {
public:
    explicit BTGotoPosition(const DataNode& source) : BTGoto(source, "SuccessDistance") {}
};

// Chases a car or the ball, and leads it by up to `LookAhead` while both move along the same line.
class BTGotoEntity final : public BTGotoBase {
public:
    explicit BTGotoEntity(const DataNode& source);

private:
    std::optional<Vector3> Direction(const BTParams& p) const override;

    BTSharedEntity _targetEntity;
    Fixed _lookAhead;
};

// Both are zero until they are chosen.
struct BTGotoParallelData {
    Fixed ParallelRatio;  // how far beside the target
    Fixed Multi;          // on which side: 1 or -1
};

// Drives to a point a random distance beside the target, across the pitch, on the side where the car already is.
class BTGotoParallel final : public BTNodeWithData<BTGotoParallelData, BTGotoBase> {
public:
    explicit BTGotoParallel(const DataNode& source);

private:
    std::optional<Vector3> Direction(const BTParams& p) const override;

    BTSharedVector3 _target;
    Fixed _minRatio;
    Fixed _maxRatio;
    Fixed _leftRightThreshold;  // nearer than this, the car keeps the side that it chose
};

// Drives behind the target, so as to push it towards the aim target. A less accurate bot takes a shorter run-up and
// misses to one side; the record is that miss, drawn once a run.
class BTGotoAimAt final : public BTNodeWithData<Fixed, BTGotoBase> {
public:
    explicit BTGotoAimAt(const DataNode& source);

private:
    std::optional<Vector3> Direction(const BTParams& p) const override;
    Fixed Miss(const BTParams& p, Fixed accuracy) const;

    BTSharedVector3 _target;
    BTSharedVector3 _aimTarget;
    Fixed _offset;
    BTSharedFP _aiAccuracy;
    Fixed _parallelOffset;  // the widest miss, at accuracy 0
};

// Turns the car itself, without the stick, until it faces a point.
class BTLookAt final : public BTNode {
public:
    explicit BTLookAt(const DataNode& source);

private:
    BTStatus OnUpdate(const BTParams& p) const override;

    BTSharedVector3 _target;
    BTSharedFP _rotationSpeed;
    Fixed _angleInDeg;
};

}  // namespace korvalen::sim
