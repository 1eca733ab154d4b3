#include "client/gui/kit/kit.h"
#include "frontend/matchmaking/screens/gui_view_join_random_match.h"
#include "frontend/matchmaking/screens/versus_board.h"

namespace korvalen {

using namespace kit;

void GUIViewJoinRandomMatch::BuildLayout() {
    BuildBoard();
    for (int team = 0; team < MatchSetup::kTeamCount; ++team) {
        for (int position = 0; position < MatchSetup::kLargestTeam; ++position) {
            SceneObject& vacancy = _board->SeatAt(team, position).Vacancy();
            Patch(vacancy, "", theme::kInk.WithAlpha(0.55F), {.radius = ui::kFullyRound});
            Spinner(vacancy).Inset(-24);
            Icon(vacancy, "question").Inset(48);
        }
    }
}

}  // namespace korvalen
