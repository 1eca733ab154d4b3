#pragma once

#include "engine/scene/singleton.h"

namespace korvalen::arcade {

// Publishes what every bot's tree needs to know.
class BDManager final : public Singleton<BDManager>, public IManager {
public:
    void Init() override;
};

}  // namespace korvalen::arcade
