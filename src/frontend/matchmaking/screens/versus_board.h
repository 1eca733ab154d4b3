#pragma once

#include <array>

#include "frontend/matchmaking/match_setup.h"
#include "frontend/matchmaking/screens/gui_view_join_random_match_player.h"

namespace korvalen {

class Animator;
class MatchmakingTeams;

// Two teams facing each other across the screen, each on its own colour.
class VersusBoard final : public Component {
public:
    using Seat = GUIViewJoinRandomMatchPlayer;

    static VersusBoard& Build(SceneObject& parent);

    // Shows so many empty seats to a team.
    void Arrange(int playersPerTeam);
    void ResetSeats() { Arrange(_playersPerTeam); }
    void HideSeats() { Arrange(0); }

    Seat& SeatAt(int team, int position) const { return *_seats.at(team).at(position); }

    // Null for a slot that the board has no seat for.
    Seat* SeatOf(const MatchmakingTeams& teams, int slot) const;

    void PlayCountdown();

private:
    void BuildSeats(SceneObject& parent, int team);
    void BuildAnimator(SceneObject& badge, SceneObject& flash);

    std::array<std::array<Handle<Seat>, MatchSetup::kLargestTeam>, MatchSetup::kTeamCount> _seats;
    Handle<Animator> _vsAnimator;
    int _playersPerTeam = 0;
};

}  // namespace korvalen
