/*
 * Holds the widgets of the match screen and the little state needed to update them. The layout
 * methods fill the handles, and the event handlers and the tick then write through them.
 */
#pragma once

#include "client/gui/framework/gui_view.h"
#include "client/gui/match/emote_pictures.h"
#include "sim/frame/events.h"

namespace korvalen {

// Only named in handles, references and parameters here, so declarations are enough. EmotePictures
// is a member by value and needs its header.
class EmoteDisplay;
class EmotePanel;
class GameInput;
class MatchControls;
struct EmoteData;

// What is on screen while a match is played: score and clock, the goal banner, the controls and the emotes.
// The local player's team is on the left.
class GUIViewGameplay final : public GUIView {
public:
    explicit GUIViewGameplay(GameInput& input) : _input(input) {}

private:
    // BuildGoalBanner gives the banner's sequence this id and ShowGoalBanner restarts it by the
    // same one.
    static constexpr const char* kBannerTween = "goaltext";

    void BuildLayout() override;
    void BuildScoreboard();
    void BuildGoalBanner();

    void InitializeInternal() override;
    void OnSetContext() override;
    void OnClearContext() override;
    void OnOpen() override { LazyInit(); }
    void OnClose() override;
    void OnTick() override;

    void EvaluateReconnect();
    void LazyInit();
    void OnGameplayWarmup();
    void OnScored(const sim::EventScored& goal);
    void UpdateScore();
    void ShowClock(int seconds);
    Routine ShowGoalBanner(sim::PlayerRef scorer, int32_t concedingTeam);
    void OnEmojiButtonPressed(int emoteNumber);
    void ShowEmojiPanel(const EmoteData& emote);

    // Held by reference, so it must outlive the view. BuildLayout passes it on to the controls.
    GameInput& _input;
    Handle<ui::Text> _time;
    Handle<ui::Text> _scoreA;
    Handle<ui::Image> _scoreBoardA;
    Handle<ui::Text> _scoreB;
    Handle<ui::Image> _scoreBoardB;
    Handle<SceneObject> _goalTextPanel;
    Handle<ui::Text> _goalerName;
    Handle<ui::Image> _goalerImage;
    Handle<MatchControls> _controls;
    Handle<EmotePanel> _emotePanel;
    Handle<EmoteDisplay> _emojiDisplayHome;
    Handle<EmoteDisplay> _emojiDisplayAway;
    EmotePictures _emotePictures;

    // Both start at 0, which is neither 100 nor 101, until LazyInit has found the teams.
    int32_t _playerTeamID = 0;
    int32_t _othersTeamID = 0;
    int _remainingTime = -1;  // as last shown
    // Set once LazyInit has found the local team, and cleared by closing or by a new context.
    bool _isInitialized = false;
};

}  // namespace korvalen
