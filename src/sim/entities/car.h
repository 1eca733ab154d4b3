#pragma once

#include "sim/bots/behaviour_tree_component.h"
#include "sim/entities/body_entity.h"
#include "sim/entities/player_ref.h"

namespace korvalen::sim {

struct Input;

// Times are in seconds.
struct CarFields {
    AssetRefGameSettings GameSettings;
    AssetRefCarSettings Settings;
    PlayerRef Player;
    EntityRefGhost Owner;
    int32_t TeamID = 0;
    Fixed MoveDisabledTime;     // what is left of a stun
    Fixed DashTime;             // spent driving since the dash button was last pressed
    Fixed NitroTime;            // the reserve
    int32_t LastDashFrame = 0;  // 0 for none since the kick-off
    bool AutoMovement = false;
    bool DashToBall = false;
    bool IsNitroActive = false;
    Padding<1> Unused;

    void Serialize(BitStream& stream) {
        stream.Serialize(TeamID, MoveDisabledTime, DashTime, NitroTime, LastDashFrame, AutoMovement, DashToBall,
                         IsNitroActive, GameSettings, Settings, Player, Owner);
    }
};

// In distance per second.
struct CarSpeeds {
    Fixed Idle;
    Fixed Move;
    Fixed Nitro;
};

// A seat's car. It lasts until a rematch, or until a person takes the seat over from a bot.
struct Car : BodyEntity {
    static constexpr EntityTypes kType = EntityTypes::Car;
    static constexpr int kMaxCount = 6;

    sim::BehaviourTreeComponent BehaviourTreeComponent;
    CarFields Fields;

    const CarSettings& Settings(const Frame& frame) const;

    // Sets a new car up from its player's configuration.
    void Initialize(const Frame& frame, PlayerRef player, EntityRefGhost owner);

    // Puts the car on a spawn point, at rest.
    void Prepare(const Frame& frame, const Vector3& position, const Quaternion& rotation);

    // Each tick while the match runs.
    void Update(const Frame& frame);

    // Turns one tick's input into heading and velocity.
    void Move(Frame& frame, const Input& input, const CarSpeeds& speeds);

    // Each tick after the final whistle. The pitch has no grip on a car, which would otherwise glide on for ever.
    void RollToAStop(const Frame& frame);

    // False, with nothing changed, unless CanDash.
    bool Dash(const Frame& frame, Fixed power);
    bool CanDash(const Frame& frame) const;

    // For a moment after a dash the car hits harder.
    bool IsVisuallyDashing(const Frame& frame) const;

    bool IsMoveDisabled() const { return Fields.MoveDisabledTime > 0; }
    void SetMoveDisabled(Fixed time) { Fields.MoveDisabledTime = Max(Fields.MoveDisabledTime, time); }

    void Serialize(BitStream& stream) {
        stream.Serialize(static_cast<BodyEntity&>(*this), BehaviourTreeComponent, Fields);
    }
};

}  // namespace korvalen::sim
