#pragma once

#include "sim/entities/entity.h"
#include "sim/entities/player_ref.h"
#include "sim/math_addon.h"
#include "sim/plain_record.h"
#include "sim/settings/asset_links.h"

namespace korvalen::sim {

struct Car;
enum class EGameplayState : uint8_t;

struct GhostFields {
    AssetRefGameSettings GameSettings;
    PlayerRef Player;
    EntityRefCar Car;
    bool IsReady = false;  // a configuration has been applied
    bool IsAI = false;
    bool AutoSkipReplay = false;
    bool SkipReplay = false;  // asked for since the last goal
    bool Rematch = false;     // asked for since the match ended
    bool RespawnCar = false;  // the seat is owed a new car
    Padding<2> UnusedAfterFlags;
    int32_t SpawnpointIndex = 0;  // among the team's
    Padding<4> Unused;
    Vector3 SpawnpointPosition;

    void Serialize(BitStream& stream) {
        stream.Serialize(IsReady, IsAI, AutoSkipReplay, SkipReplay, Rematch, RespawnCar, SpawnpointIndex,
                         SpawnpointPosition, GameSettings, Player, Car);
    }
};

// A seat of the match, whether a person or a bot plays it. It outlasts its cars and every rematch.
struct Ghost : Entity {
    static constexpr EntityTypes kType = EntityTypes::Ghost;
    static constexpr int kMaxCount = 6;

    GhostFields Fields;

    void Initialize(const Frame& frame, PlayerRef player);

    // Readies the seat for a rematch.
    void Reset();

    // Applies the player's configuration, or the seat's fallback. A ready seat changes only with `overwrite`.
    void SetPlayerConfig(Frame& frame, bool overwrite);

    // Null while the seat has no car.
    Car* GetCar(Frame& frame) const;

    // Null when all slots are taken; the seat is then still owed its car.
    Car* SpawnCar(Frame& frame);

    void ProcessInput(Frame& frame, EGameplayState state);
    void Update(Frame& frame) const;

    bool ShouldSkipReplay(const Frame& frame) const;

    void Serialize(BitStream& stream) { stream.Serialize(static_cast<Entity&>(*this), Fields); }
};

}  // namespace korvalen::sim
