#pragma once

#include "sim/bots/bt_node.h"
#include "sim/bots/bt_shared_variable.h"

// The leaves that write to the blackboard.
namespace korvalen::sim {

// Makes a car of the other team the blackboard's opponent: any, or the one nearest to a point.
class BTSelectOpponent final : public BTNode {
public:
    enum class SelectHeuristic { Random, Closest };

    explicit BTSelectOpponent(const DataNode& source);

private:
    BTStatus OnUpdate(const BTParams& p) const override;
    const Car* ClosestOpponent(const BTParams& p) const;
    static const Car* RandomOpponent(const BTParams& p);

    BTSharedVector3 _reference;
    SelectHeuristic _heuristic;
};

// Picks a point on the ground: a random distance from one point towards another, and scattered across the pitch.
class BTSetRandomPosition final : public BTNode {
public:
    explicit BTSetRandomPosition(const DataNode& source);

private:
    BTStatus OnUpdate(const BTParams& p) const override;
    Vector3 KeptOnPitch(const BTParams& p, Vector3 point) const;

    BTSharedVector3 _randomPosition;
    BTSharedVector3 _referenceStart;
    BTSharedVector3 _referenceEnd;
    Fixed _xOffsetMax;
    Vector2 _zOffsetMinMax;
    bool _useLevelBounds = false;  // keep it inside the level's rectangle
    bool _useRaycast = false;      // keep it in front of the walls, as seen from the centre
};

class BTSetInt final : public BTNode {
public:
    explicit BTSetInt(const DataNode& source);

private:
    BTStatus OnUpdate(const BTParams& p) const override;

    BTSharedInt _source;
    BTSharedInt _destination;
};

class MultiplyFP final : public BTNode {
public:
    explicit MultiplyFP(const DataNode& source);

private:
    BTStatus OnUpdate(const BTParams& p) const override;

    BTSharedFP _valueA;
    BTSharedFP _valueB;
    BTSharedFP _destination;
};

// Draws a number from a range that slides from [Min0, Max0] at accuracy 0 to [Min1, Max1] at accuracy 1.
class SetRandomFP final : public BTNode {
public:
    explicit SetRandomFP(const DataNode& source);

private:
    BTStatus OnUpdate(const BTParams& p) const override;

    Fixed _min0;
    Fixed _min1;
    Fixed _max0;
    Fixed _max1;
    BTSharedFP _aiAccuracy;
    BTSharedFP _destination;
};

}  // namespace korvalen::sim
