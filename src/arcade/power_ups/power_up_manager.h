#pragma once

#include <vector>

#include "engine/scene/singleton.h"

namespace korvalen {

class DataNode;
}  // namespace korvalen

namespace korvalen::arcade {

class PowerUp;

// Lays pick-ups on the free spots of the field at intervals of play.
class PowerUpManager final : public Singleton<PowerUpManager>, public IManager {
public:
    void Init() override {}

    // Puts the spots below its object.
    void Build(const DataNode& node);

    void SpawnPowerUp();
    void ClearCurrentPowerUpList() { currentPowerupList.clear(); }

    float stickyBallDuration = 0;
    float powerUpSpawnCycleCoolDown = 0;
    float powerUpCount = 0;
    std::vector<Handle<PowerUp>> currentPowerupList;  // those not yet collected

private:
    void Update() override;

    float _spawnTimer = 0;
};

}  // namespace korvalen::arcade
