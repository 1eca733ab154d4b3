#pragma once

#include "sim/entities/entity.h"
#include "sim/entities/team_context.h"
#include "sim/settings/asset_links.h"

namespace korvalen::sim {

struct Ball;

enum class EGameplayState : uint8_t {
    None = 0,
    WaitingForPlayers = 1,  // Delay counts down to giving the missing seats their fallbacks.
    Preparation = 2,        // Delay counts down to the spawning of the cars.
    Warmup = 3,             // Delay counts down to the kick-off.
    Game = 4,
    Score = 5,  // Delay counts up from the goal.
    Finished = 6,
};

// What the mode remembers: the team mode a clock, the free mode a flag. The flag is stored in the clock's first byte.
struct GameplayData {
    Fixed RemainingTime;  // seconds

    bool IsActive() const { return (RemainingTime.Raw() & 0xFF) != 0; }
    void SetActive(bool isActive) { RemainingTime = Fixed::FromRaw(isActive ? 1 : 0); }

    void Serialize(BitStream& stream);
};

struct GameplayFields {
    AssetRefGameSettings GameSettings;
    AssetRefGameplaySettings Settings;
    std::array<TeamContext, 2> Teams;  // in the level's order
    EGameplayState StateInternal = EGameplayState::None;
    Padding<7> UnusedAfterState;
    Fixed Delay;      // seconds
    Fixed RoundTime;  // seconds of warm-up and play since the cars were last lined up
    bool CarsCreated = false;
    Padding<7> Unused;

    void Serialize(BitStream& stream) {
        stream.Serialize(StateInternal, Delay, RoundTime, CarsCreated, GameSettings, Settings, Teams[0], Teams[1]);
    }
};

// The match as a state machine. It decides when things happen; its mode decides teams, goals and the end.
struct Gameplay : Entity {
    static constexpr EntityTypes kType = EntityTypes::Gameplay;
    static constexpr int kMaxCount = 1;

    sim::GameplayData GameplayData;
    GameplayFields Fields;

    EGameplayState State() const { return Fields.StateInternal; }
    void SetState(EGameplayState state) { Fields.StateInternal = state; }
    bool IsRunning() const { return State() != EGameplayState::None && State() != EGameplayState::Finished; }

    void Initialize(const Frame& frame);
    void Update(Frame& frame);

    // Both are ignored unless the ball is in play.
    void Score(Frame& frame, const Ball& ball, int32_t goalID);
    void Finish(const Frame& frame);

    bool IsReplayActive(const Frame& frame) const;

    // Every seat agrees to skip the goal replay.
    bool ShouldSkipReplay(const Frame& frame) const;

    // Throws std::out_of_range for an index other than 0 and 1.
    TeamContext& Teams(int index) { return Fields.Teams.at(index); }
    const TeamContext& Teams(int index) const { return Fields.Teams.at(index); }

    // Gives the team records the level's ids and the configuration's colours.
    void InitializeTeams(const Frame& frame);

    // All null when there is no such team or place.
    TeamContext* FindTeamByID(int32_t teamID);
    TeamContext* FindTeamByPlayer(PlayerRef player);
    PlayerContext* FindPlayer(PlayerRef player);
    PlayerContext* FindFreePlayerOnTeams(int maxTeams, int maxPlayers);
    const TeamContext* FindTeamByID(int32_t teamID) const { return Mutable().FindTeamByID(teamID); }
    const TeamContext* FindTeamByPlayer(PlayerRef player) const { return Mutable().FindTeamByPlayer(player); }
    const PlayerContext* FindPlayer(PlayerRef player) const { return Mutable().FindPlayer(player); }

    void Serialize(BitStream& stream) { stream.Serialize(static_cast<Entity&>(*this), GameplayData, Fields); }

private:
    Gameplay& Mutable() const { return const_cast<Gameplay&>(*this); }
};

}  // namespace korvalen::sim
