#pragma once

#include "sim/entities/player_ref.h"
#include "sim/math_addon.h"
#include "sim/plain_record.h"

namespace korvalen::sim {

struct Color;

struct PlayerStatistics {
    int32_t Goals = 0;
    int32_t OwnGoals = 0;
};

// A place in a team, which is free while it names nobody.
struct PlayerContext {
    PlayerRef Player;
    PlayerStatistics Statistics;

    void Serialize(BitStream& stream) { stream.Serialize(Player, Statistics.Goals, Statistics.OwnGoals); }
};

struct TeamStatistics {
    int32_t Goals = 0;  // that went into this team's goal, and so the other team's score
};

struct TeamContext {
    static constexpr int32_t kTeamNone = 0;
    static constexpr int kPlayersSize = 3;

    int32_t ID = kTeamNone;  // of the level's team
    Padding<4> Unused;
    Vector3 Color;
    std::array<PlayerContext, kPlayersSize> AllPlayers;
    TeamStatistics Statistics;

    bool IsValid() const { return ID != kTeamNone; }
    void ResetTeamID() { ID = kTeamNone; }
    sim::Color ToColor() const;

    // Throws std::out_of_range for a place that a team does not have.
    PlayerContext& Players(int index) { return AllPlayers.at(index); }
    const PlayerContext& Players(int index) const { return AllPlayers.at(index); }

    // Null when there is no such place.
    PlayerContext* FindPlayer(PlayerRef player);
    const PlayerContext* FindPlayer(PlayerRef player) const {
        return const_cast<TeamContext*>(this)->FindPlayer(player);
    }
    PlayerContext* FindFreePlayer(int maxPlayers);

    void Serialize(BitStream& stream);
};

}  // namespace korvalen::sim
