#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "client/gui/framework/widgets_fwd.h"
#include "engine/math/color.h"
#include "engine/scene/singleton.h"
#include "profile/data/player_data.h"

namespace korvalen::arcade {

// One cell of the tournament's bracket.
struct RoundCell {
    Handle<ui::Text> header;
    Handle<ui::Image> currentIndicator;
    Handle<ui::Image> background;
    Handle<SceneObject> blocker, lockObject;

    void Init(const std::string& text);
};

// One knock-out tournament a day: five rounds against bots, and a second chance after the first loss. It draws the
// tournament's canvas and counts down to the end of the day's tournament, when the next one starts.
class TournamentManager final : public Singleton<TournamentManager>, public IManager {
public:
    enum class Round { Round1, Round2, QuarterFinal, SemiFinal, Final };
    enum class TournamentCheck { wait, update };

    // Reads today's record and redraws the canvas.
    void Init() override;

    // Starts the next tournament, a day after the last one ended.
    void ChangeEndTime();

    // Fills the tournament's canvas with the bracket of five rounds, the final at the top.
    void BuildPanel(SceneObject& tournamentCanvas);

    // The bonus for winning the final, paid into the profile's coins once a day. Gives the amount, or nothing when
    // there is none to collect.
    std::optional<int> CollectBonus();

    int participatedCount = 0;
    TournamentCheck check = TournamentCheck::wait;
    Round round = Round::Round1;
    bool isTournamentMatch = false;
    std::vector<int> possibleCoinsArrray;
    std::vector<RoundCell> roundCells;             // by stored round: the final first
    std::array<std::string, 2> currentIndicators;  // the round reached, and a round won
    CurrentTournamentData* current = nullptr;      // the profile's
    DateTime currentUTCTick, endTimeTick;
    Handle<ui::Button> tournamentEnterButton, tournamentPlayButton, tournamentRewaedButton, tournamentNoAdsRewardButton,
        tournamentCollectBonusButton;
    Handle<ui::Text> buttonText, tournamentCountDownText, tournamentCanvasTimerText, statusText,
        tournamentCanvasStatusText, tournamentRewardText;
    Handle<SceneObject> knockedOutNotice;  // in the play button's place, while a lost run has no way back in
    int _h = 0, _m = 0, _s = 0;
    std::string display = "N/A";
    Color currentColor, defaultColor;

private:
    void Awake() override;
    void Update() override;
    void ShowControls();
    std::string RewardLine() const;
    void DrawBracket();
    Routine Renew();

    Handle<RunningRoutine> _renewal;
};

}  // namespace korvalen::arcade
