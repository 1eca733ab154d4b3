#pragma once

#include <array>

#include "client/gui/framework/gui_view.h"
#include "client/gui/results/match_result.h"

namespace korvalen {

class RewardDisplay;
class RoomNetwork;
struct MatchRewards;

// The results of a match and its rewards, with the way to a rematch and the way home.
class GUIViewGameOver final : public GUIView {
    struct Side {
        Handle<ui::Image> scorePanel;
        Handle<ui::Text> scores_Text;
        Handle<SceneObject> goalers_Panel;
    };

    void BuildLayout() override;
    static Side BuildSide(SceneObject& parent, const std::string& prefix);

    void BuildRateUsPanel();

    void OnSetContext() override;
    void OnClearContext() override;
    void OnOpen() override;
    void OnTick() override { UpdateRematchButton(); }

    void EvaluateReconnect();
    void OnGameplayStarted();
    void ShowTitle(MatchResult::Outcome outcome);
    static void ShowTeam(const Side& side, const MatchResult::Team& team);
    void ShowRewards(const MatchRewards& rewards);
    void UpdateRematchButton();
    void OnRematchButtonClicked();
    void OnExitButtonClicked();
    void OnRateUsOkButtonPressed() { AnswerRateUs(true); }
    void CloseRateUsPanel() { AnswerRateUs(false); }
    void AnswerRateUs(bool wantsToRate);

    // Null unless the match is online and its room is still there.
    RoomNetwork* MatchRoom() const;

    Handle<ui::Text> _matchTitle_Text;
    std::array<Side, 2> _sides;
    Handle<RewardDisplay> _coinDisplay;
    Handle<RewardDisplay> _chestDisplay;
    Handle<ui::Button> _rematchButton;
    Handle<SceneObject> _rateUsPanel;
    int _playerCount = 0;  // in the room, when play began
};

}  // namespace korvalen
