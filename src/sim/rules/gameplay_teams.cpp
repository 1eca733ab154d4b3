/*
 * Rules for a timed match between teams. Initialize seats the players in two passes and sets the
 * clock, Update runs it down, and the mode is active while time remains. OnGoal works out from the
 * last two cars on the ball who is credited, then raises the event.
 */
#include "sim/rules/gameplay_teams.h"

#include "sim/frame/frame.h"
#include "sim/settings/gameplay_settings.h"
#include "sim/settings/level_settings.h"

namespace korvalen::sim {
namespace {

void JoinPreferredTeams(const Frame& frame, Gameplay& gameplay) {
    for (const Ghost& ghost : frame.GetAllGhosts()) {
        TeamContext* team = gameplay.FindTeamByID(frame.GetPlayerOrAIConfig(ghost.Fields.Player).TeamId);
        // A player whose team is unknown, or full, is left for FillRemainingPlaces.
        if (team == nullptr) continue;
        if (PlayerContext* place = team->FindFreePlayer(frame.Settings().Gameplay.Players)) {
            place->Player = ghost.Fields.Player;
        }
    }
}

void FillRemainingPlaces(const Frame& frame, Gameplay& gameplay) {
    const GameplaySettings& settings = frame.Settings().Gameplay;
    for (const Ghost& ghost : frame.GetAllGhosts()) {
        // Skips those whom the first pass has seated, so that nobody holds two places.
        if (gameplay.FindTeamByPlayer(ghost.Fields.Player) != nullptr) continue;
        if (PlayerContext* place = gameplay.FindFreePlayerOnTeams(settings.Teams, settings.Players)) {
            place->Player = ghost.Fields.Player;
        }
    }
}

// A shot that a defender deflects into the goal is still the attacker's.
const Car* FindScorer(const Frame& frame, const Ball& ball, int32_t concedingTeam) {
    const Car* last = frame.GetCar(ball.Fields.FirstInstigator);
    // A last touch from outside the conceding team settles it. Otherwise the touch before it
    // counts if it came from another team: attacker, then defender, credits the attacker. Two
    // touches by the conceding team leave the last one, which OnGoal books as an own goal.
    if (last == nullptr || last->Fields.TeamID != concedingTeam) return last;
    const Car* previous = frame.GetCar(ball.Fields.SecondInstigator);
    return previous != nullptr && previous->Fields.TeamID != concedingTeam ? previous : last;
}

}  // namespace

bool GameplayTeams::IsActive(const Gameplay& gameplay) const {
    return gameplay.GameplayData.RemainingTime > 0;
}

void GameplayTeams::Initialize(const Frame& frame, Gameplay& gameplay) const {
    // Preferences go first; filling up first could give away a place that a later player asked
    // for.
    JoinPreferredTeams(frame, gameplay);
    FillRemainingPlaces(frame, gameplay);
    gameplay.GameplayData.RemainingTime = frame.Settings().Gameplay.GameTime();
}

void GameplayTeams::Finish(Gameplay& gameplay) const {
    gameplay.GameplayData.RemainingTime = 0;
}

void GameplayTeams::Update(const Frame& frame, Gameplay& gameplay) const {
    // The last step may end below 0, which IsActive treats like 0.
    gameplay.GameplayData.RemainingTime -= frame.DeltaTime();
}

void GameplayTeams::OnGoal(Frame& frame, Gameplay& gameplay, const Ball& ball, int32_t goalID) const {
    const int32_t concedingTeam = frame.Settings().Level.GetTeamID(goalID);
    if (TeamContext* team = gameplay.FindTeamByID(concedingTeam)) ++team->Statistics.Goals;

    const Car* scorer = FindScorer(frame, ball, concedingTeam);
    const PlayerRef player = scorer != nullptr ? scorer->Fields.Player : PlayerRef();
    if (PlayerContext* place = gameplay.FindPlayer(player)) {
        ++(scorer->Fields.TeamID == concedingTeam ? place->Statistics.OwnGoals : place->Statistics.Goals);
    }
    frame.Events().Scored(concedingTeam, player, ball.Transform.Position);
}

}  // namespace korvalen::sim
