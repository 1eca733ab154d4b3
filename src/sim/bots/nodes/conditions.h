#pragma once

#include "sim/bots/bt_compare_type.h"
#include "sim/bots/bt_node.h"
#include "sim/bots/bt_shared_variable.h"

// The questions that a bot can ask. One whose input has no value does not hold.
namespace korvalen::sim {

// On the ground, the source is nearer to A than to B. The threshold, in squared units, favours A.
class BTCheckCloserTo final : public BTConditionalNode {
public:
    explicit BTCheckCloserTo(const DataNode& source);

private:
    bool Holds(const BTParams& p) const override;

    BTSharedVector3 _source;
    BTSharedVector3 _targetA;
    BTSharedVector3 _targetB;
    Fixed _threshold;
};

// Compares the distance between two points, leaving out any axes.
class BTCheckDistance final : public BTConditionalNode {
public:
    explicit BTCheckDistance(const DataNode& source);

private:
    bool Holds(const BTParams& p) const override;

    BTSharedVector3 _source;
    BTSharedVector3 _target;
    BTSharedFP _distance;
    BTCompareType _operation{};
    bool _zeroX = false;
    bool _zeroY = false;
    bool _zeroZ = false;
};

// Compares how squarely the source faces a point on the ground: 1 straight at it, 0 side-on, -1 away.
class BTCheckFacing final : public BTConditionalNode {
public:
    explicit BTCheckFacing(const DataNode& source);

private:
    bool Holds(const BTParams& p) const override;

    BTSharedTransform3D _source;
    BTSharedVector3 _target;
    Fixed _dot;
    BTCompareType _operation{};
};

// A point lies within a band across the pitch, which runs from 0 at the home goal to 1 at the away goal.
class BTCheckFieldPosition final : public BTConditionalNode {
public:
    explicit BTCheckFieldPosition(const DataNode& source);

private:
    bool Holds(const BTParams& p) const override;

    BTSharedVector3 _transform;
    BTSharedVector3 _homeGoal;
    BTSharedVector3 _awayGoal;
    Fixed _minPercent;
    Fixed _maxPercent;
};

class BTCheckGameState final : public BTConditionalNode {
public:
    explicit BTCheckGameState(const DataNode& source);

private:
    bool Holds(const BTParams& p) const override;

    EGameplayState _gameplayState{};
};

// No team-mate is nearer to a point. The car in the lower slot wins a tie.
class BTCheckIsClosestOfTeam final : public BTConditionalNode {
public:
    explicit BTCheckIsClosestOfTeam(const DataNode& source);

private:
    bool Holds(const BTParams& p) const override;

    BTSharedVector3 _destination;
};

// Holds with a chance from 0 to 1, drawn anew each time that it is asked.
class BTCheckRandom final : public BTConditionalNode {
public:
    explicit BTCheckRandom(const DataNode& source);

private:
    bool Holds(const BTParams& p) const override;

    Fixed _chance;
};

// Compares the speed of a car or the ball over the ground.
class BTCheckSpeed final : public BTConditionalNode {
public:
    explicit BTCheckSpeed(const DataNode& source);

private:
    bool Holds(const BTParams& p) const override;

    BTSharedEntity _source;
    Fixed _speed;
    BTCompareType _operation{};
};

// Compares distance times the speed at which a car or the ball leaves a point; negative while it approaches.
class BTCheckVelocityFacing final : public BTConditionalNode {
public:
    explicit BTCheckVelocityFacing(const DataNode& source);

private:
    bool Holds(const BTParams& p) const override;

    BTSharedEntity _source;
    BTSharedVector3 _referencePosition;
    Fixed _dot;
    BTCompareType _operation{};
};

// Compares two numbers exactly.
template <class SharedNumber>
class BTCompare final : public BTConditionalNode {
public:
    explicit BTCompare(const DataNode& source);

private:
    bool Holds(const BTParams& p) const override;

    SharedNumber _a;
    SharedNumber _b;
    BTCompareType _operation{};
};

using BTCompareFP = BTCompare<BTSharedFP>;
using BTCompareInt = BTCompare<BTSharedInt>;

// Compares two points exactly along one axis: 0 for x, 1 for y, 2 for z.
class BTCompareVector3 final : public BTConditionalNode {
public:
    explicit BTCompareVector3(const DataNode& source);

private:
    bool Holds(const BTParams& p) const override;

    BTSharedVector3 _a;
    BTSharedVector3 _b;
    int _axis = 0;
    BTCompareType _operation{};
};

}  // namespace korvalen::sim
