#pragma once

#include "lockstep/physics/transform.h"
#include "sim/entities/entity_ref.h"
#include "sim/math_addon.h"
#include "sim/plain_record.h"

namespace korvalen::sim {

enum class AILevel : int32_t { Beginner = 0, Amateur = 1, Pro = 2 };
enum class BehaviourRole : int32_t { Defender = 0, Attacker = 1, Attacker2 = 2 };

// A car's blackboard: what its tree knows about the match. Nodes name the entries by key.
struct BehaviourTreeSharedData {
    enum class Type : int32_t {
        Player,  // has no entry: it is the car that runs the tree
        Opponent,
        Ball,
        HomeGoalTransform,
        AwayGoalTransform,
        StartTransform,
        MoveSpeed,
        RotationSpeed,
        Role,
        TeamPlayerCount,
        DashTime,
        RandomPosition,
        IdleSpeed,
        AIAccuracy,
        AILevel,
        RandomDashDistance,
    };

    EntityRef Opponent;
    EntityRef Ball;
    lockstep::Transform HomeGoalTransform;  // the goal that the car defends
    lockstep::Transform AwayGoalTransform;
    lockstep::Transform StartTransform;  // its spawn point for the next kick-off
    Vector3 RandomPosition;
    Fixed MoveSpeed;  // While the tree drives, these two stand in for the car's own speeds.
    Fixed IdleSpeed;
    Fixed RotationSpeed;
    Fixed DashTime;
    Fixed AIAccuracy;  // 0 to 1
    sim::AILevel AILevel = sim::AILevel::Beginner;
    BehaviourRole Role = BehaviourRole::Defender;
    int32_t TeamPlayerCount = 0;
    Padding<4> Unused;
    Fixed RandomDashDistance;

    void Serialize(BitStream& stream) {
        stream.Serialize(RandomPosition, MoveSpeed, IdleSpeed, RotationSpeed, DashTime, AIAccuracy, AILevel, Role,
                         TeamPlayerCount, RandomDashDistance, Opponent, Ball, HomeGoalTransform, AwayGoalTransform,
                         StartTransform);
    }
};

}  // namespace korvalen::sim
