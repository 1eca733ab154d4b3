/*
 * Fills both configurations from the scene's assets on waking, after the base class has done its
 * own waking.
 */
#include "profile/setup/runtime_setup.h"

#include "base/asset_store.h"
#include "engine/scene/scene.h"
#include "sim/settings/load_assets.h"

namespace korvalen {

void RuntimeSetup::Awake() {
    Singleton::Awake();
    _gameConfig = sim::LoadDefaultConfig(GetScene().Assets());
    Read(GetScene().Assets().ReadData("setup/default_player.json"), _playerConfig);
}

}  // namespace korvalen
