#include "arcade_menus/progress/progress_manager.h"

namespace korvalen::arcade {

void ProgressManager::Awake() {
    Singleton::Awake();
    if (IsInstance()) GetScene().Services().Provide<Progression>(*this);
}
void ProgressManager::Init() {}
void ProgressManager::SetProgress() {}
void ProgressManager::SetEndGameProgress(int /*_win*/, int /*_goal*/, int /*_tie*/) {}
void ProgressManager::SaveProgress() {}
void ProgressManager::SaveProgressNextMatch() {}
int ProgressManager::CurrentSeason() const {
    return {};
}
void ProgressManager::SetSeasonDefaults(int /*matchCount*/, const std::vector<int>& /*matches*/) {}
void ProgressManager::BeginMatch(bool /*isTournament*/) {}
void ProgressManager::Save(bool /*toNextMatch*/) {}

}  // namespace korvalen::arcade
