#pragma once

#include <variant>

#include "sim/entities/entity_ref.h"
#include "sim/entities/player_ref.h"
#include "sim/math_addon.h"

// What the simulation tells the client. A synced event is delivered once, when its tick is verified. Any other is
// delivered as soon as a prediction raises it, and is not taken back.
namespace korvalen::sim {

struct EventPlayersComplete {
    static constexpr bool kSynced = true;
};

struct EventGameplayWarmup {
    static constexpr bool kSynced = true;
    int32_t Time = 0;  // seconds to the kick-off
};

// The first warm-up of a match begins.
struct EventGameplayStarted {
    static constexpr bool kSynced = true;
    EntityRefGameplay Gameplay;
};

// A goal stops play.
struct EventGameplayPaused {
    static constexpr bool kSynced = true;
    EntityRefGameplay Gameplay;
};

// A kick-off.
struct EventGameplayResumed {
    static constexpr bool kSynced = true;
    EntityRefGameplay Gameplay;
};

struct EventGameplayFinished {
    static constexpr bool kSynced = true;
};

// The car's dash begins to recharge.
struct EventDashStarted {
    static constexpr bool kSynced = true;
    EntityRefCar Car;
};

// A press of the dash button has been handled.
struct EventDashFinished {
    static constexpr bool kSynced = true;
    EntityRefCar Car;
    bool IsSuccess = false;
};

// The car has struck the ball or another car.
struct EventBounce {
    static constexpr bool kSynced = false;
    EntityRefCar Car;
    EntityRef Other;
};

struct EventScored {
    static constexpr bool kSynced = true;
    int32_t Team = 0;  // whose goal the ball went into
    PlayerRef Player;  // who is credited; nobody when no car touched the ball
    Vector3 BallPosition;
};

struct EventNitroActivated {
    static constexpr bool kSynced = false;
    EntityRefCar Car;
};

struct EventNitroDeactivated {
    static constexpr bool kSynced = false;
    EntityRefCar Car;
};

// An event's id is its position here.
using AnyEvent = std::variant<EventPlayersComplete, EventGameplayWarmup, EventGameplayStarted, EventGameplayPaused,
                              EventGameplayResumed, EventGameplayFinished, EventDashStarted, EventDashFinished,
                              EventBounce, EventScored, EventNitroActivated, EventNitroDeactivated>;

constexpr size_t kEventTypeCount = std::variant_size_v<AnyEvent>;

}  // namespace korvalen::sim
