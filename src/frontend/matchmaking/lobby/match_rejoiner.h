#pragma once

#include "client/gui/framework/gui_view.h"
#include "frontend/matchmaking/run/start_parameter.h"

namespace korvalen {

class LostServerNotice;
class PartyLobby;
struct SavedMatch;

// Takes the player back into a match that is still running, after a restart or a lost connection, unless the match's
// server is found gone with it (see LostServerNotice, on the same object). It is a component of the main menu's object.
class MatchRejoiner final : public Component {
public:
    MatchRejoiner(GUIView& menu, PartyLobby& lobby, Handle<ui::Button> playButton)
        : _menu(menu), _lobby(lobby), _playButton(std::move(playButton)) {}

    // Both are false when there is no match to go back to.
    bool AskTryToConnectToRunningGame();
    bool TryToConnectToRunningGame();

private:
    Routine TryOnceTheLossIsKnown(const LostServerNotice& notice);
    void StartReconnecting(const SavedMatch& match, const sim::RuntimeConfig& gameConfig);
    void OnReconnectingSuccess(GameInfo gameInfo);
    void OnReconnectingFail(const MatchmakingResult& result);

    GUIView& _menu;
    PartyLobby& _lobby;
    Handle<ui::Button> _playButton;
    Handle<RunningRoutine> _awaitingLoss;
};

}  // namespace korvalen
