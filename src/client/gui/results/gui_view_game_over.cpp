/*
 * Shows the outcome, both teams and the rewards of a finished match, and handles the choice
 * between a rematch and going home. Opening reads a MatchResult from the context, fills the
 * widgets and passes the same result on to MatchSettlement. While the view is open, each tick
 * compares the room with the player count noted at the start of play, to keep the rematch button
 * current. A new start of play closes the view again.
 */
#include "client/gui/results/gui_view_game_over.h"

#include <algorithm>

#include "base/log.h"
#include "client/gui/kit/theme.h"
#include "client/gui/results/goaler_player.h"
#include "client/gui/results/match_settlement.h"
#include "client/gui/results/reward_display.h"
#include "client/input/game_input.h"
#include "client/match/game_context.h"
#include "client/match/rematch_flag.h"
#include "client/shell/front_end.h"
#include "client/shell/game.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "sim/frame/frame.h"
#include "sim/run/runner.h"

namespace korvalen {

RoomNetwork* GUIViewGameOver::MatchRoom() const {
    // The game mode is checked first, so an offline match does not ask for the network at all.
    if (Context()->Info().GameMode != lockstep::GameMode::Multiplayer) return nullptr;
    RoomNetwork& network = GetScene().Services().Get<RoomNetwork>();
    return network.InRoom() ? &network : nullptr;
}

void GUIViewGameOver::OnSetContext() {
    Context()->GetEvents().Subscribe<sim::EventGameplayStarted>(*this, [this](const auto&) { OnGameplayStarted(); });

    // Someone who rejoins has missed the start.
    _playerCount = MatchRoom() ? MatchRoom()->CurrentRoom()->PlayerCount() : 0;
    EvaluateReconnect();
}

void GUIViewGameOver::OnClearContext() {
    Context()->GetEvents().UnsubscribeAll(*this);
    Close();
}

// Covers a context that arrives when the match is already over, where no finish event can be
// expected to open the results.
void GUIViewGameOver::EvaluateReconnect() {
    const sim::Gameplay* gameplay = Context()->Runner().VerifiedFrame().GetGameplay();
    if (gameplay && gameplay->State() == sim::EGameplayState::Finished) Open();
}

void GUIViewGameOver::OnGameplayStarted() {
    if (RoomNetwork* network = MatchRoom()) {
        _playerCount = network->CurrentRoom()->PlayerCount();
        // Clears the agreement given for this match, or it would count towards the next rematch.
        ClearRematch(*network);
    }
    GetScene().Services().Get<MatchSettlement>().OnPlayBegan();
    Close();
}

void GUIViewGameOver::OnOpen() {
    // UpdateRematchButton can hide the button but does not show it again, so each opening has to
    // start with it visible.
    _rematchButton->Object().SetActive(true);
    UpdateRematchButton();

    const MatchResult result = MatchResult::Of(*Context());
    ShowTitle(result.LocalOutcome());
    // Sides and teams share their index: the side built as "home" shows team 0, "away" shows team
    // 1.
    for (size_t index = 0; index < _sides.size(); ++index) ShowTeam(_sides[index], result.teams[index]);
    ShowRewards(GetScene().Services().Get<MatchSettlement>().Settle(result));
}

void GUIViewGameOver::ShowRewards(const MatchRewards& rewards) {
    const auto show = [](RewardDisplay& display, const std::optional<MatchRewards::Line>& line) {
        // A missing line hides its card, which may still hold the reward of an earlier match.
        display.Object().SetActive(line.has_value());
        if (line) display.Set(line->icon, line->description, line->isGranted);
    };
    show(*_coinDisplay, rewards.coins);
    show(*_chestDisplay, rewards.chest);
    _rateUsPanel->SetActive(rewards.asksForRating);
}

void GUIViewGameOver::AnswerRateUs(bool wantsToRate) {
    GetScene().Services().Get<MatchSettlement>().OnRatingAnswered(wantsToRate);
    _rateUsPanel->SetActive(false);
}

void GUIViewGameOver::ShowTitle(MatchResult::Outcome outcome) {
    const auto show = [this](const char* title, const Color& color) {
        _matchTitle_Text->SetText(title);
        _matchTitle_Text->SetColor(color);
    };
    switch (outcome) {
        case MatchResult::Outcome::Win: return show("Win", theme::kMain);
        case MatchResult::Outcome::Draw: return show("Draw", kWhite);
        case MatchResult::Outcome::Lose: return show("Lose", theme::kCancel);
    }
}

void GUIViewGameOver::ShowTeam(const Side& side, const MatchResult::Team& team) {
    // The parent is the whole panel of the side, so a team without players disappears along with
    // its score.
    side.scorePanel->Object().Parent()->SetActive(!team.players.empty());
    side.scorePanel->SetColor(team.color);
    side.scores_Text->SetColor(team.color.Lighter(0.9F));
    side.scores_Text->SetText(std::to_string(team.score));
    // The view is reused after a rematch; without this the new rows would be added below the old
    // ones.
    side.goalers_Panel->DestroyChildren();
    for (const MatchResult::Player& player : team.players) {
        GoalerPlayer::Build(*side.goalers_Panel, team.color, player.isLocal)
            .SetPlayerNameAndScore(player.name, player.goals, player.ownGoals);
    }
}

void GUIViewGameOver::UpdateRematchButton() {
    // Once someone has left, their seat will never agree.
    const Room* room = MatchRoom() ? MatchRoom()->CurrentRoom() : nullptr;
    // Also hides the button when there is no room, as in an offline match.
    if (!room || room->PlayerCount() != _playerCount) return _rematchButton->Object().SetActive(false);

    const int seats = room->settings.maxPlayers;
    // Seats that nobody in the room occupies count as agreeing. With 4 seats, 3 players and 1
    // agreement this gives 4 - 3 + 1 = 2, shown as "Rematch (2/4)".
    const auto agreeing = seats - room->PlayerCount() + std::ranges::count_if(room->players, GetRematch);
    _rematchButton->Caption().SetText(fmt::format("Rematch ({}/{})", agreeing, seats));
}

void GUIViewGameOver::OnRematchButtonClicked() {
    // The agreement goes out twice: as a flag in the room, which the caption counts, and as a
    // request in the next simulation input.
    if (RoomNetwork* network = MatchRoom()) SetRematch(*network, true);
    GetGame().Input().RequestRematch();
    UpdateRematchButton();
}

void GUIViewGameOver::OnExitButtonClicked() {
    // The room is left before the match stops, because MatchRoom needs the match context to find
    // it.
    if (RoomNetwork* network = MatchRoom()) network->LeaveRoom();
    GetGame().StopMatch();
    GetScene().Services().Get<HomeScreen>().ReturnFromMatch();
    log::Debug("Return Menu");
}

}  // namespace korvalen
