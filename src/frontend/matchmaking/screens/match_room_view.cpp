/*
 * Carries a room screen from the events of a matchmaking run to the start of the match.
 * ListenToMatchmaking routes the run's events to the hooks that a derived screen fills in, and
 * UpdatePlayersAvatars paints the seats from the table in the room's properties. Success stores
 * the final game info, which makes IsStarting true and feeds the countdown routine. Failure,
 * cancelling and giving up lead home instead, and OnClose clears the stored info for the next run.
 */
#include "frontend/matchmaking/screens/match_room_view.h"

#include "base/log.h"
#include "client/gui/general/gui_view_loading.h"
#include "client/match/conversions.h"
#include "client/shell/game.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "frontend/matchmaking/matchmaking.h"
#include "frontend/matchmaking/matchmaking_helper.h"
#include "frontend/matchmaking/menu_flow.h"
#include "frontend/matchmaking/room/matchmaking_teams.h"
#include "frontend/matchmaking/screens/versus_board.h"
#include "platform/rooms/room_network.h"
#include "profile/setup/matchmaking_settings.h"
#include "profile/setup/runtime_setup.h"
#include "services/menus/player_rows.h"

namespace korvalen {

Matchmaking& MatchRoomView::GetMatchmaking() const {
    return GetScene().Services().Get<Matchmaking>();
}

RoomNetwork& MatchRoomView::Network() const {
    return GetScene().Services().Get<RoomNetwork>();
}

void MatchRoomView::Prepare(int playersPerTeam) {
    _board->Arrange(playersPerTeam);
    // The countdown of an earlier match may have left the button disabled.
    _cancelButton->SetInteractable(true);
}

void MatchRoomView::ListenToMatchmaking() {
    Matchmaking& matchmaking = GetMatchmaking();
    matchmaking.OnFail.Subscribe(*this, [this](const auto& result) { OnMatchmakingFail(result); });
    matchmaking.OnSuccess.Subscribe(*this, [this](const auto& gameInfo) { OnMatchmakingSuccess(gameInfo); });
    matchmaking.OnPlayerJoined.Subscribe(*this, [this](const auto& player, const auto& gameInfo) {
        // One client alone edits the seating table. The others see the result through the room's
        // properties.
        if (Network().IsMasterClient()) OnPlayerJoined(player, gameInfo);
    });
    matchmaking.OnPlayerLeft.Subscribe(*this, [this](const auto& player, const auto& gameInfo) {
        if (Network().IsMasterClient()) OnPlayerLeft(player, gameInfo);
    });
    matchmaking.OnRoomJoined.Subscribe(*this, [this](const auto& gameInfo) {
        // After a lost connection this is another room, where the same numbers mean other players.
        _board->ResetSeats();
        if (!MatchmakingHelper(GetScene()).IsGameStarting()) return OnRoomJoined(gameInfo);
        log::Info("Game already starting, going back to the menu");
        GiveUp("Match already started");
    });
}

// The run's own info comes first, then the info saved on success, which still answers once the run
// has none. The local setup serves before either exists.
const sim::RuntimeConfig& MatchRoomView::ShownConfig() const {
    if (const GameInfo* gameInfo = GetMatchmaking().GetGameInfo()) return gameInfo->GameConfig;
    return _finalGameInfo ? _finalGameInfo->GameConfig : RuntimeSetup::Instance()->GameConfig();
}

void MatchRoomView::UpdatePlayersAvatars() {
    const std::optional<MatchmakingTeams> teams = MatchmakingTeams::GetFromRoomProperties(Network());
    // Without a table the seats stay as they are.
    if (!teams) return;
    for (int slot = 0; slot < teams->PlayerCount(); ++slot) {
        VersusBoard::Seat* seat = _board->SeatOf(*teams, slot);
        if (!seat) continue;
        const Color color = ToColor(ShownConfig().GetTeamColor(teams->PlayerIndexToTeam(slot)));
        const int32_t playerId = teams->Players()[slot];
        // A slot without a bot to show goes to the overload for members, where null empties the
        // seat.
        if (const sim::RuntimePlayer* bot = BotShownAt(*teams, slot)) {
            seat->UpdatePlayer(*bot, color);
        } else {
            seat->UpdatePlayer(Network().CurrentRoom()->FindPlayer(playerId), color);
        }
        // Repeated on each pass, since a seat's occupant can change.
        seat->MarkAsLocal(playerId == Network().LocalPlayer().id);
    }
}

void MatchRoomView::OnMatchmakingSuccess(const GameInfo& gameInfo) {
    Owner().Close<GUIViewLoading>();
    Open();
    // Must be set before the routine starts, because the routine reads it without a check.
    _finalGameInfo = gameInfo;
    StartRoutine(StartMatchCountdown());
    log::Info("Match starting");
    SetPresence(presence::kMatch);
}

Routine MatchRoomView::StartMatchCountdown() {
    // The first wait lets the master's last change to the seating plan arrive; the second covers the match's loading.
    constexpr float kSecondsBeforeStart = 1, kSecondsAfterStart = 1.5F;
    _cancelButton->SetInteractable(false);
    _board->PlayCountdown();
    co_await Wait(kSecondsBeforeStart);

    // Edits the stored info in place, so it has to come before StartMatch receives it.
    MatchSetup(GetScene()).AssignLocalTeam(*_finalGameInfo);
    const bool hasStarted = GetGame().StartMatch(*_finalGameInfo);
    co_await Wait(kSecondsAfterStart);

    // Done before the result is looked at, so the seats disappear after a failed start too.
    _board->HideSeats();
    if (!hasStarted) co_return AbandonFailedStart(*this);
    const float countdown = GetScene().Services().Get<MatchmakingSettings>().StartMatchCountdown;
    // The two earlier waits count towards the whole. With a setting of 5, this one lasts 5 - 1 -
    // 1.5 = 2.5 seconds. A setting below 2.5 would make it negative.
    co_await Wait(countdown - kSecondsBeforeStart - kSecondsAfterStart);

    log::Info("Match");
    SetPresence(presence::kMatch);
    Close();
}

void MatchRoomView::OnMatchmakingFail(const MatchmakingResult& result) {
    Owner().Close<GUIViewLoading>();
    Close();
    ReportAndGoHome(*this, result.GetErrorMessage());
    log::Info("Match cancelled");
    SetPresence(presence::kMenu);
}

void MatchRoomView::GiveUp(std::string_view message) {
    // Ends the run before the message appears, so the player is not still searching while reading
    // it.
    GetMatchmaking().Stop(true);
    ReportAndGoHome(*this, message);
    SetPresence(presence::kMenu);
}

void MatchRoomView::OnMasterServerTimeout() {
    GiveUp("Matchmaking failed!");
}

void MatchRoomView::OnCancelClick() {
    GetMatchmaking().Stop(true);
    GoHome(*this);
    log::Info("MatchMaking exit to Menu");
    SetPresence(presence::kMenu);
}

void MatchRoomView::OnClose() {
    // IsStarting goes by this value. Left set, it would make the next search show bots and a
    // starting match from its first tick.
    _finalGameInfo.reset();
    _board->HideSeats();
}

}  // namespace korvalen
