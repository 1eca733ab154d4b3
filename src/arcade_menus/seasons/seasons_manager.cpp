#include "arcade_menus/seasons/seasons_manager.h"

#include "base/data_node.h"

namespace korvalen::arcade {

SeasonsManager::SeasonsManager(const DataNode& matchModes) : matches(matchModes.As<MatchModeList>()) {}
void SeasonsManager::Awake() {
    Singleton::Awake();
}
void SeasonsManager::Update() {}
void SeasonsManager::Init() {}
void SeasonsManager::SetCurrentSeason() {}
void SeasonsManager::SetNoSeasonMatches() {}
void SeasonsManager::SetCurrentMatchMode() {}
void SeasonsManager::IncreaseCurrentMatch() {}
void SeasonsManager::SetSeasonMatch() {}
void SeasonsManager::Reset() {}
void SeasonsManager::SetEndGameTriangles(bool /*win*/) {}
void SeasonsManager::CloseEndGameBracketsTriangles() {}
void SeasonsManager::CloseCurrentMatchInfo(int /*index*/) {}
void SeasonsManager::BuildMenuBracket(SceneObject& /*seasonPanel*/) {}
void SeasonsManager::BuildEndGameBracket(SceneObject& /*parent*/) {}

}  // namespace korvalen::arcade
