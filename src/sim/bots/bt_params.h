#pragma once

#include "sim/frame/frame.h"

namespace korvalen::sim {

// What a node runs on: one car, in the tick being simulated.
struct BTParams {
    Frame& frame;
    BehaviourTreeComponent& component;
    Car& entity;
    PlayerRef player;

    BehaviourTreeSharedData& Blackboard() const { return component.SharedData; }
    Input& SeatInput() const { return frame.GetPlayerInput(player); }
    const Vector3& Position() const { return entity.Transform.Position; }
    lockstep::RngSession& Rng() const { return frame.RNG(); }
};

}  // namespace korvalen::sim
