/*
 * Decides whether a saved match can be rejoined and, if so, runs matchmaking in rejoin mode for
 * it. AskTryToConnectToRunningGame puts the question to the player, and TryToConnectToRunningGame
 * does the checks and starts the attempt. While it is still unknown whether the server is lost, a
 * routine waits and then repeats the attempt from the top. The result comes back through the
 * matchmaking events, which either start the match or record it as left and go home.
 */
#include "frontend/matchmaking/lobby/match_rejoiner.h"

#include "base/log.h"
#include "client/gui/general/gui_view_dialog.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "frontend/matchmaking/lobby/party_lobby.h"
#include "frontend/matchmaking/match_setup.h"
#include "frontend/matchmaking/matchmaking.h"
#include "frontend/matchmaking/matchmaking_helper.h"
#include "frontend/matchmaking/menu_flow.h"
#include "frontend/menu/lost_server_notice.h"
#include "platform/rooms/room_network.h"
#include "profile/setup/matchmaking_settings.h"
#include "services/menus/player_rows.h"

namespace korvalen {

bool MatchRejoiner::AskTryToConnectToRunningGame() {
    if (!MatchmakingHelper(GetScene()).TryGetCurrentMatchRoom()) return false;
    const auto onYes = [this] {
        GoHome(_menu);
        TryToConnectToRunningGame();
    };
    const auto onNo = [this] {
        // Recording the match as left comes before the party is tried, so that the refused match
        // is given up first.
        MatchmakingHelper(GetScene()).SaveMatchRoomLeft();
        GoHome(_menu);
        _lobby.TryToConnectToPreviousPremadeTeam();
    };
    _menu.Popup<GUIViewDialog>()->Set("Do you want to reconnect to the running match?", "Yes", "No", onYes, onNo);
    return true;
}

bool MatchRejoiner::TryToConnectToRunningGame() {
    // An attempt is already waiting for news of the server, and a second call must not start
    // another routine.
    if (_awaitingLoss) return true;
    const std::optional<SavedMatch> match = MatchmakingHelper(GetScene()).TryGetCurrentMatchRoom();
    // The configuration is empty both when no match is saved and when none can be made from its
    // settings. Past the check below, match is therefore set too.
    const auto config = match ? MatchSetup(GetScene()).CreateRuntimeConfig(match->gameplaySettings) : std::nullopt;
    if (!config) {
        SetPresence(presence::kMenu);
        return false;
    }
    LostServerNotice* notice = Object().Get<LostServerNotice>();
    if (notice && notice->IsFindingOut()) {
        _awaitingLoss = StartRoutine(TryOnceTheLossIsKnown(*notice));
        // True means here that an attempt is pending, not that it has succeeded.
        return true;
    }
    if (notice && notice->EndsLostMatch()) {
        log::Info("The running match {} was lost with its server", match->roomName);
        MatchmakingHelper(GetScene()).SaveMatchRoomLeft();
        SetPresence(presence::kMenu);
        return false;
    }
    // Without a user ID from the authentication the player cannot be rejoined, so the attempt ends
    // with a message. The saved match is not marked as left here.
    if (GetScene().Services().Get<RoomNetwork>().Authentication().userId.empty()) {
        log::Error("Authentication not complete, cannot reconnect to a running match.");
        ReportAndGoHome(_menu, "Resuming a running match failed");
        SetPresence(presence::kMenu);
        return false;
    }

    log::Info("Trying to connect to running game {}", match->roomName);
    StartReconnecting(*match, *config);
    // Must follow StartReconnecting, which sets the matchmaking presence on its way and would
    // otherwise overwrite this one.
    SetPresence(presence::kMatch);
    return true;
}

// A drop on the player's side leaves the match to rejoin; only a server that is gone ends it.
Routine MatchRejoiner::TryOnceTheLossIsKnown(const LostServerNotice& notice) {
    _playButton->SetInteractable(false);
    co_await WaitUntil([&notice] { return !notice.IsFindingOut(); });
    _playButton->SetInteractable(true);
    // Has to be cleared before the call below, or that call would take the attempt for one still
    // waiting and return at once.
    _awaitingLoss = nullptr;
    TryToConnectToRunningGame();
}

void MatchRejoiner::StartReconnecting(const SavedMatch& match, const sim::RuntimeConfig& gameConfig) {
    auto& matchmaking = GetScene().Services().Get<Matchmaking>();
    // Ends a run that is still going, such as a party's, before this one subscribes and starts.
    if (matchmaking.IsActive()) matchmaking.Stop(true);
    matchmaking.OnStarted.Subscribe(*this, [this] {
        log::Debug("OnReconnectingStarted");
        _playButton->SetInteractable(false);
    });
    matchmaking.OnFinished.Subscribe(*this, [this] { _playButton->SetInteractable(true); });
    matchmaking.OnFail.Subscribe(*this, [this](const auto& result) { OnReconnectingFail(result); });
    matchmaking.OnSuccess.Subscribe(*this, [this](const auto& gameInfo) { OnReconnectingSuccess(gameInfo); });

    GameInfo gameInfo = MatchSetup::NewGameInfo(match.roomName);
    gameInfo.GameConfig = gameConfig;
    gameInfo.IsReconnecting = true;
    const float timeout = GetScene().Services().Get<MatchmakingSettings>().ReconnectToRunningGameTimeout;
    SetPresence(presence::kMatchmaking);
    // The region and game type come from the saved match, so that the search goes where its room
    // was created. Soft and hard timeout are equal, leaving no phase between the two.
    matchmaking.Run({.Mode = MatchmakingMode::ReJoin,
                     .GameType = match.gameType,
                     .PurposeCode = MatchmakingPurpose::ReconnectMatch,
                     .Region = match.region,
                     .SoftTimeout = timeout,
                     .HardTimeout = timeout,
                     .GameInfo = gameInfo});
}

// Takes its own copy of the info, because assigning the team changes it before the match starts.
void MatchRejoiner::OnReconnectingSuccess(GameInfo gameInfo) {
    log::Debug("OnReconnectingSuccess");
    // The running match knows the player's team, but a rematch asks for it again.
    MatchSetup(GetScene()).AssignLocalTeam(gameInfo);
    // The presence has said "match" since the reconnect began.
    StartMatchFrom(_menu, gameInfo);
}

void MatchRejoiner::OnReconnectingFail(const MatchmakingResult& result) {
    log::Debug("OnReconnectingFail");
    // After a failed attempt the match is recorded as left, unlike the early exits for a missing
    // user ID.
    MatchmakingHelper(GetScene()).SaveMatchRoomLeft();
    ReportAndGoHome(_menu, result.GetErrorMessage());
    SetPresence(presence::kMenu);
}

}  // namespace korvalen
