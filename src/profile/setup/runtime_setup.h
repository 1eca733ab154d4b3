#pragma once

#include "engine/scene/singleton.h"
#include "sim/config/runtime_config.h"

namespace korvalen {

// The default match and the local player's configuration. The menus edit them in place and every match starts from
// them.
class RuntimeSetup final : public Singleton<RuntimeSetup> {
public:
    sim::RuntimeConfig& GameConfig() { return _gameConfig; }
    sim::RuntimePlayer& PlayerConfig() { return _playerConfig; }

private:
    void Awake() override;

    sim::RuntimeConfig _gameConfig;
    sim::RuntimePlayer _playerConfig;
};

}  // namespace korvalen
