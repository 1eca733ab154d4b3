/*
 * Makes one child object for each position in the settings, then counts play time and fills the
 * field up to powerUpCount each time the cool-down has passed. The length of currentPowerupList
 * tells how many pick-ups are missing, and a spot with no children counts as free. Build has to
 * run before the first spawn, because it creates the spots.
 */
#include "arcade/power_ups/power_up_manager.h"

#include "arcade/match/game_manager.h"
#include "arcade/power_ups/power_up.h"
#include "base/data_node.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"

namespace korvalen::arcade {

void PowerUpManager::Build(const DataNode& node) {
    node.Get("stickyBallDuration", stickyBallDuration);
    node.Get("powerUpSpawnCycleCoolDown", powerUpSpawnCycleCoolDown);
    node.Get("powerUpCount", powerUpCount);
    for (const Vec3& place : node["powerUpSpawnPositions"].As<std::vector<Vec3>>()) {
        Object().AddChild("spot").SetLocalPosition(place);
    }
}

void PowerUpManager::Update() {
    if (GameManager::Instance()->gameState != GameState::inGame) return;
    if (_spawnTimer < powerUpSpawnCycleCoolDown) {
        _spawnTimer += Time().deltaTime;
    } else {
        SpawnPowerUp();
        _spawnTimer = 0;
    }
}

void PowerUpManager::SpawnPowerUp() {
    // The count is a float, so 2.5 still lets a third pick-up in.
    while (static_cast<float>(currentPowerupList.size()) < powerUpCount) {
        std::vector<SceneObject*> freeSpots;
        for (const std::unique_ptr<SceneObject>& spot : Object().Children()) {
            if (spot->Children().empty()) freeSpots.push_back(spot.get());
        }
        // With more pick-ups wanted than spots, this ends the loop before Pick gets an empty list.
        if (freeSpots.empty()) return;
        currentPowerupList.emplace_back(PowerUp::Spawn(*GetScene().GetRandom().Pick(freeSpots)));
    }
}

}  // namespace korvalen::arcade
