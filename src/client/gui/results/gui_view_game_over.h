#pragma once

#include <array>

#include "client/gui/framework/gui_view.h"
#include "client/gui/results/match_result.h"

namespace korvalen {

class RoomNetwork;

// The results of a match, with the way to a rematch and the way home.
class GUIViewGameOver final : public GUIView {
    struct Side {
        Handle<ui::Image> scorePanel;
        Handle<ui::Text> scores_Text;
        Handle<SceneObject> goalers_Panel;
    };

    void BuildLayout() override;
    static Side BuildSide(SceneObject& parent, const std::string& prefix);

    void OnSetContext() override;
    void OnClearContext() override;
    void OnOpen() override;
    void OnTick() override { UpdateRematchButton(); }

    void EvaluateReconnect();
    void OnGameplayStarted();
    void ShowTitle(MatchResult::Outcome outcome);
    static void ShowTeam(const Side& side, const MatchResult::Team& team);
    void UpdateRematchButton();
    void OnRematchButtonClicked();
    void OnExitButtonClicked();

    // Null unless the match is online and its room is still there.
    RoomNetwork* MatchRoom() const;

    Handle<ui::Text> _matchTitle_Text;
    std::array<Side, 2> _sides;
    Handle<ui::Button> _rematchButton;
    int _playerCount = 0;  // in the room, when play began
};

}  // namespace korvalen
