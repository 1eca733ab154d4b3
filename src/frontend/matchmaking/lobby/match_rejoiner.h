#pragma once

#include "client/gui/framework/gui_view.h"

namespace korvalen {

class PartyLobby;

// Takes the player back into a match that is still running, after a restart or a lost connection. It is a component of
// the main menu's object.
class MatchRejoiner final : public Component {
public:
    MatchRejoiner(GUIView& menu, PartyLobby& lobby, Handle<ui::Button> playButton)
        : _menu(menu), _lobby(lobby), _playButton(std::move(playButton)) {}

    // Both are false when there is no such match.
    bool AskTryToConnectToRunningGame();
    bool TryToConnectToRunningGame();

private:
    GUIView& _menu;
    PartyLobby& _lobby;
    Handle<ui::Button> _playButton;
};

}  // namespace korvalen
