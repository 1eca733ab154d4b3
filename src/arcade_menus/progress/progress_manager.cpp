#include "arcade_menus/progress/progress_manager.h"

#include <algorithm>

#include "arcade/settings/settings_manager.h"
#include "arcade_menus/menu/menu_manager.h"
#include "arcade_menus/seasons/seasons_manager.h"
#include "arcade_menus/tournament/tournament_manager.h"
#include "engine/ui/widgets/text.h"
#include "profile/data/data_manager.h"
#include "services/analytics/analytic_manager.h"
#include "services/backend/backend_manager.h"

namespace korvalen::arcade {

namespace {

constexpr int kWinsBeforeNewCars = 20;
constexpr int kWinsPerCar = 10;

int NextLevelRequirement(int level) {
    return level * 10 + 10;
}

// After the first win, the fifth, and every fifteenth.
bool IsRatingWin(int wins) {
    constexpr int kEvery = 15;
    return wins == 1 || wins == 5 || (wins > 0 && wins % kEvery == 0);
}

// What winning does for the player's garage, from the wins before this match.
std::string CarPromotion(int winsBefore, bool won) {
    if (winsBefore >= kWinsBeforeNewCars) return "New Cars are coming soon!";
    if (won && (winsBefore + 1) % kWinsPerCar == 0) return "New Car Unlocked!";
    const int counted = won ? winsBefore + 1 : winsBefore;
    return "Win " + std::to_string(kWinsPerCar - counted % kWinsPerCar) + " more matches to unlock new car";
}

}  // namespace

void ProgressManager::Awake() {
    Singleton::Awake();
    if (IsInstance()) GetScene().Services().Provide<Progression>(*this);
}

void ProgressManager::Init() {
    difficultyThreshold.clear();
    for (int step = 1; step <= maxDifficultyLevel; ++step) difficultyThreshold.push_back(baseDifficultyEXP * step);
    SetProgress();
    SeasonsManager::Instance()->Init();
    TournamentManager::Instance()->Init();
}

void ProgressManager::SetProgress() {
    const DataManager& profile = *DataManager::Instance();
    MenuManager* menu = MenuManager::Instance().Get();

    playerLevel = std::max(profile.GetPlayerLeague(), 1);
    if (menu) menu->SetRankText(playerLevel);

    playerEXP = profile.GetPlayerEXP();
    totalEXPEarned = profile.GetTotalEXPEarned();
    progressVariables = {5, 1, 2};
    nextLevelEXPReq = NextLevelRequirement(playerLevel);
    if (menu) menu->SetRankFiller(static_cast<float>(playerEXP), static_cast<float>(nextLevelEXPReq));

    difficultyLevel = std::max(profile.GetDifficultyLevel(), 1);
    difficultyEXP = profile.GetDifficultyEXP();
    difficultyVariables = {10, -5, 3};

    totalGoalCount = profile.GetTotalGoalCount();
    totalWinCount = profile.GetTotalPoint();
    totalAttemptCount = profile.GetAttemptCount();
}

void ProgressManager::SetEndGameProgress(int _win, int _goal, int _tie) {
    DataManager& profile = *DataManager::Instance();
    MenuManager* menu = MenuManager::Instance().Get();
    const bool won = _win != 0;

    goalScoredInOneGame = _goal;
    const int gained =
        _win * progressVariables.win + (won ? 0 : progressVariables.lose) + _goal * progressVariables.kill;
    playerEXP += gained;
    totalEXPEarned += gained;
    win = won;
    tie = _tie != 0;

    // The wins before this match: a rematch is scored before the last match has been saved.
    if (menu && menu->endPanelCarPromoText) menu->endPanelCarPromoText->SetText(CarPromotion(totalWinCount, won));

    difficultyEXP += won ? difficultyVariables.win : difficultyVariables.lose;
    difficultyEXP = std::clamp(difficultyEXP, 0, difficultyThreshold.empty() ? 0 : difficultyThreshold.back());

    // One level at most a match; what is left over stays, even beyond the next requirement.
    if (playerEXP >= nextLevelEXPReq) {
        playerLevel += 1;
        if (menu) menu->SetRankText(playerLevel);
        playerEXP -= nextLevelEXPReq;
        nextLevelEXPReq = NextLevelRequirement(playerLevel);
    }
    if (menu) menu->SetRankFiller(static_cast<float>(playerEXP), static_cast<float>(nextLevelEXPReq));

    totalGoalCount += _goal;
    if (won) totalWinCount += 1;
    totalAttemptCount += 1;

    if (won && !profile.IsRated() && IsRatingWin(totalWinCount) && menu) menu->OpenRateUsPanel();

    // The step below the first threshold that the points have not reached: 0-19 is 1, 20-39 is 2, and so on.
    difficultyLevel = std::min(maxDifficultyLevel, difficultyEXP / baseDifficultyEXP + 1);

    Record();
}

// The result is kept as soon as it is known: a player who closes the game on the end screen must not find a lost cup
// round to play again, nor lose what a win brought, its node of the season included. A loss's reset of the season
// waits for the player's choice, as a rematch keeps the season.
void ProgressManager::Record() {
    DataManager& profile = *DataManager::Instance();
    profile.ChangeTogether([&] {
        profile.SetPlayerEXP(playerEXP);
        profile.SetPlayerLeague(playerLevel);
        profile.SetTotalEXPEarned(totalEXPEarned);
        profile.SetDifficultyLevel(difficultyLevel);
        profile.SetDifficultyEXP(difficultyEXP);
        profile.SetTotalGoalCount(totalGoalCount);
        profile.SetTotalPoint(totalWinCount);
        if (BackendManager* backend = BackendManager::Instance().Get()) {
            backend->UpdateAttemptCount(totalAttemptCount);
        } else {
            profile.SetAttemptCount(totalAttemptCount);
        }
        if (win) {
            if (SeasonsManager* seasons = SeasonsManager::Instance().Get()) seasons->KeepWonMatch();
        }

        const TournamentManager* tournament = TournamentManager::Instance().Get();
        if (!tournament || !tournament->isTournamentMatch) return;
        const CurrentTournamentData& today = profile.GetCurrentTournamentData();
        if (win) {
            const int round = today.round;
            if (round == 0 && AnalyticManager::Instance()) AnalyticManager::Instance()->LogDTCompleted();
            profile.SetTournamentData({.round = std::max(0, round - 1), .ended = round == 0});
        } else {
            profile.SetTournamentData({.played = true});
        }
    });
}

void ProgressManager::SaveProgress() {
    Save(false);
}

void ProgressManager::SaveProgressNextMatch() {
    Save(true);
}

// What the player sees of the recorded result, as the end screen is left: the bar moves on to the node that a win has
// kept, or a loss puts the season back to its first.
void ProgressManager::Save(bool toNextMatch) {
    const SettingsManager& settings = *SettingsManager::Instance();

    if (MenuManager* menu = MenuManager::Instance().Get()) menu->SetGoalCount(totalGoalCount);

    SeasonsManager& seasons = *SeasonsManager::Instance();
    if (win) {
        if (toNextMatch) {
            seasons.SetSeasonMatchNoWait();
        } else {
            seasons.SetSeasonMatch();
        }
    } else if (!tie && settings.loseSeasonProgressOn) {
        seasons.Reset();
    }

    TournamentManager& tournament = *TournamentManager::Instance();
    if (tournament.isTournamentMatch) tournament.Init();
}

int ProgressManager::CurrentSeason() const {
    return DataManager::Instance()->GetPlayerSeasonInfo().current;
}

void ProgressManager::SetSeasonDefaults(int matchCount, const std::vector<int>& matches) {
    SeasonsManager& seasons = *SeasonsManager::Instance();
    seasons.defaultCurrentSeasonMatchesCount = matchCount;
    seasons.defaultSeasonMatches = matches;
}

void ProgressManager::BeginMatch(bool isTournament) {
    TournamentManager::Instance()->isTournamentMatch = isTournament;
    canReviveInGame = true;
}

}  // namespace korvalen::arcade
