/*
 * Builds one player's row with name, ball icon and goal count; Build leaves both texts empty until
 * SetPlayerNameAndScore fills them.
 */
#include "client/gui/results/goaler_player.h"

#include <fmt/core.h>

#include "client/gui/kit/kit.h"

namespace korvalen {

using namespace kit;

GoalerPlayer& GoalerPlayer::Build(SceneObject& parent, const Color& teamColor, bool isLocal) {
    // The local player's row keeps the full team colour and gets a white outline; other rows are
    // darkened.
    const Widget row =
        Patch(parent, "goalerPlayer", teamColor.Darker(isLocal ? 0 : 0.3F),
              {.radius = 28, .gradient = 0.12F, .lip = 8, .outline = isLocal ? 6.0F : 0, .outlineColor = kWhite});
    Row(row.Height(116), {.spacing = 18, .padding = {32, 0, 28, 8}});
    GoalerPlayer& goaler = *row.With<GoalerPlayer>();
    goaler._playerName = Heading(row, "playerName", "", {.size = theme::kBodyText, .align = Align::Start});
    Icon(row, "ball").Size(68);
    goaler._playerScore = Heading(row, "playerScore", "", {62}).FitWidth();
    return goaler;
}

void GoalerPlayer::SetPlayerNameAndScore(std::string_view name, int goals, int ownGoals) {
    _playerName->SetText(name);
    // Own goals are shown beside the goals, not subtracted: 0 and 1 read "0(-1)", while 3 and 0
    // read "3".
    _playerScore->SetText(ownGoals > 0 ? fmt::format("{}(-{})", goals, ownGoals) : std::to_string(goals));
}

}  // namespace korvalen
