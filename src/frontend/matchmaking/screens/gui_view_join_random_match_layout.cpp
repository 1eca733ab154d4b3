/*
 * Puts a pulsing question mark into the vacancy of each seat, up to the largest team, because the
 * size of a match is not known until OnExecute calls Prepare.
 */
#include "client/gui/kit/kit.h"
#include "frontend/matchmaking/screens/gui_view_join_random_match.h"
#include "frontend/matchmaking/screens/versus_board.h"

namespace korvalen {

using namespace kit;

void GUIViewJoinRandomMatch::BuildLayout() {
    // Must come first, since the loop reaches the seats through _board.
    BuildBoard();
    for (int team = 0; team < MatchSetup::kTeamCount; ++team) {
        for (int position = 0; position < MatchSetup::kLargestTeam; ++position) {
            SceneObject& vacancy = _board->SeatAt(team, position).Vacancy();
            const Widget disc = Patch(vacancy, "", theme::kPanel, ButtonShape(ui::kFullyRound)).With<Pulse>();
            Heading(disc, "", "?", {130}).Inset({0, 0, 0, 14});
        }
    }
}

}  // namespace korvalen
