#pragma once

#include <vector>

#include "arcade/hooks.h"
#include "engine/scene/scene.h"
#include "engine/scene/singleton.h"

namespace korvalen::arcade {

// Weights of a result: per win, per match not won, per goal.
struct ProgressVariables {
    int win = 0;
    int lose = 0;
    int kill = 0;
};

// The mode's progression: the player's level and experience, a hidden difficulty from 1 to 7 that follows the recent
// results, and the totals of goals, wins and matches. A match is scored and written to the profile, with the
// tournament's round and a win's node of the season, as its end screen opens; the season's bar moves on, and a loss
// resets the season, as the player leaves that screen. It provides the Progression.
class ProgressManager final : public Singleton<ProgressManager>, public IManager, public Progression {
public:
    // Also brings up the seasons and the tournament.
    void Init() override;
    void SetProgress();

    void SetEndGameProgress(int _win, int _goal, int _tie) override;
    void SaveProgress() override;
    void SaveProgressNextMatch() override;

    int CurrentSeason() const override;
    void SetSeasonDefaults(int matchCount, const std::vector<int>& matches) override;
    void BeginMatch(bool isTournament) override;

    bool win = false;
    bool tie = false;
    bool canReviveInGame = false;
    int goalScoredInOneGame = 0;
    int playerLevel = 1;
    int playerEXP = 0;
    int totalEXPEarned = 0;
    int nextLevelEXPReq = 20;
    int baseEXPReq = 20;
    int totalWinCount = 0;
    int totalAttemptCount = 0;
    int totalGoalCount = 0;
    int difficultyLevel = 1;
    int maxDifficultyLevel = 7;
    int difficultyEXP = 0;
    int baseDifficultyEXP = 20;
    std::vector<int> difficultyThreshold;
    ProgressVariables progressVariables{5, 1, 2};
    ProgressVariables difficultyVariables{10, -5, 3};

private:
    void Awake() override;
    void Record();
    void Save(bool toNextMatch);
};

}  // namespace korvalen::arcade
