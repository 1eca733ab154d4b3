/*
 * Sets up the match record and answers questions about it: whether the goal replay still runs,
 * whether it may be skipped, and where a player or a free place is. Initialize clears both team
 * ids, so the searches by id and for a free place find nothing until InitializeTeams has copied
 * the level's ids.
 */
#include "sim/entities/gameplay.h"

#include "sim/frame/frame.h"
#include "sim/settings/game_settings.h"
#include "sim/settings/gameplay_settings.h"
#include "sim/settings/level_settings.h"

namespace korvalen::sim {

void GameplayData::Serialize(BitStream& stream) {
    // The flag is encoded after the clock, but is a part of it. Storing it again would wipe out the clock's first byte.
    bool isActive = IsActive();
    stream.Serialize(RemainingTime, isActive);
}

void Gameplay::Initialize(const Frame& frame) {
    Fields.GameSettings = &frame.Settings().Game;
    Fields.Settings = &frame.Settings().Gameplay;
    Fields.CarsCreated = false;
    for (TeamContext& team : Fields.Teams) team.ResetTeamID();
    Fields.Delay = frame.Settings().Game.Time.MaxWaitForPlayers;
    SetState(EGameplayState::WaitingForPlayers);
}

// Delay counts up here. With a MaxReplay of 8 and a RoundTime of 5 the replay ends at 5, as there
// is no more of the round to show.
bool Gameplay::IsReplayActive(const Frame& frame) const {
    const GameSettings& settings = frame.Settings().Game;
    return State() == EGameplayState::Score && settings.Replay.IsEnabled && Fields.Delay < settings.Time.MaxReplay &&
           Fields.Delay < Fields.RoundTime;
}

bool Gameplay::ShouldSkipReplay(const Frame& frame) const {
    for (const Ghost& ghost : frame.GetAllGhosts()) {
        if (!ghost.ShouldSkipReplay(frame)) return false;
    }
    // Also reached when there are no ghosts at all.
    return true;
}

void Gameplay::InitializeTeams(const Frame& frame) {
    const std::vector<Team>& teams = frame.Settings().Level.Teams;
    // A level with more than two teams makes Teams(index) throw; with fewer, the remaining record
    // stays invalid.
    for (int index = 0; index < std::ssize(teams); ++index) {
        Teams(index).ID = teams[index].ID;
        Teams(index).Color = frame.RuntimeConfig().GetTeamColorFPV3(index);
    }
}

TeamContext* Gameplay::FindTeamByID(int32_t teamID) {
    for (TeamContext& team : Fields.Teams) {
        // Without the validity check, a search for id 0 would return a team that has not been set
        // up.
        if (team.IsValid() && team.ID == teamID) return &team;
    }
    return nullptr;
}

TeamContext* Gameplay::FindTeamByPlayer(PlayerRef player) {
    for (TeamContext& team : Fields.Teams) {
        if (team.FindPlayer(player) != nullptr) return &team;
    }
    return nullptr;
}

PlayerContext* Gameplay::FindPlayer(PlayerRef player) {
    TeamContext* team = FindTeamByPlayer(player);
    return team != nullptr ? team->FindPlayer(player) : nullptr;
}

// The first team is filled up to maxPlayers before the second gets anyone.
PlayerContext* Gameplay::FindFreePlayerOnTeams(int maxTeams, int maxPlayers) {
    for (int index = 0; index < maxTeams && index < std::ssize(Fields.Teams); ++index) {
        if (!Teams(index).IsValid()) continue;
        if (PlayerContext* place = Teams(index).FindFreePlayer(maxPlayers)) return place;
    }
    return nullptr;
}

}  // namespace korvalen::sim
