#include "arcade_menus/tournament/tournament_manager.h"

namespace korvalen::arcade {

void RoundCell::Init(const std::string&) {}
void TournamentManager::Awake() {
    Singleton::Awake();
}
void TournamentManager::Update() {}
void TournamentManager::Init() {}
void TournamentManager::ChangeEndTime() {}
void TournamentManager::BuildPanel(SceneObject& /*tournamentCanvas*/) {}

}  // namespace korvalen::arcade
