#pragma once

#include "sim/entities/body_entity.h"

namespace korvalen::sim {

struct BallFields {
    AssetRefGameSettings GameSettings;
    AssetRefBallSettings Settings;
    EntityRefCar FirstInstigator;   // the last car to touch the ball since the kick-off
    EntityRefCar SecondInstigator;  // the one before it
    Fixed InstigatorTime;           // seconds until the second is forgotten

    void Serialize(BitStream& stream) {
        stream.Serialize(InstigatorTime, GameSettings, Settings, FirstInstigator, SecondInstigator);
    }
};

// Created for each kick-off, and destroyed soon after the goal.
struct Ball : BodyEntity {
    static constexpr EntityTypes kType = EntityTypes::Ball;
    static constexpr int kMaxCount = 1;

    BallFields Fields;

    // Hangs the ball above the centre spot. It has no body until it is activated.
    void Initialize(const Frame& frame);
    void Activate(const Frame& frame, const Vector3& impulse);

    // Each tick of play.
    void Update(const Frame& frame);

    // A car has begun to touch the ball.
    void ProcessCollision(Frame& frame, EntityRefCar car);

    void Serialize(BitStream& stream) { stream.Serialize(static_cast<BodyEntity&>(*this), Fields); }
};

}  // namespace korvalen::sim
