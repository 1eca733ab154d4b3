#pragma once

#include <optional>

#include "client/gui/framework/gui_view.h"
#include "frontend/matchmaking/run/start_parameter.h"

namespace korvalen {

class Matchmaking;
class MatchmakingTeams;
class RoomNetwork;
class VersusBoard;

// A screen on which a match's players gather: it shows the room's seating plan while a matchmaking run goes on, and
// counts down to the match when the run succeeds. Reach one through GUIViewLoading::FinishWith, which starts the run.
class MatchRoomView : public GUIView {
public:
    void OnCancelClick();
    void OnMasterServerTimeout();

protected:
    // The board and the status line. The row that it returns, along the bottom, holds the cancel button.
    SceneObject& BuildBoard();

    // Readies the screen for a run, and listens to that run.
    void Prepare(int playersPerTeam);
    void ListenToMatchmaking();

    // Not for a room whose match has begun: that ends the run.
    virtual void OnRoomJoined(const GameInfo& gameInfo) = 0;

    // For the master only.
    virtual void OnPlayerJoined(const RoomPlayer& player, const GameInfo& gameInfo) = 0;
    virtual void OnPlayerLeft(const RoomPlayer& player, const GameInfo& gameInfo) = 0;

    virtual void OnMatchmakingFail(const MatchmakingResult& result);

    // The bot to show in a slot that no player holds, if any.
    virtual const sim::RuntimePlayer* BotShownAt(const MatchmakingTeams& teams, int slot) const = 0;

    void UpdatePlayersAvatars();

    // Leaves the room, and the screen once the player has read why.
    void GiveUp(std::string_view message);

    void OnClose() override;

    bool IsStarting() const { return _finalGameInfo.has_value(); }
    const sim::RuntimeConfig& ShownConfig() const;
    Matchmaking& GetMatchmaking() const;
    RoomNetwork& Network() const;

    Handle<VersusBoard> _board;
    Handle<ui::Text> _status;
    Handle<ui::Button> _cancelButton;

private:
    void OnMatchmakingSuccess(const GameInfo& gameInfo);
    Routine StartMatchCountdown();

    std::optional<GameInfo> _finalGameInfo;
};

}  // namespace korvalen
