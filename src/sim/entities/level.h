#pragma once

#include "sim/entities/entity.h"
#include "sim/settings/asset_links.h"

namespace korvalen::sim {

struct LevelFields {
    AssetRefLevelSettings Settings;
};

// The arena. Its goals, spawn points and bounds are looked up in its LevelSettings.
struct Level : Entity {
    static constexpr EntityTypes kType = EntityTypes::Level;
    static constexpr int kMaxCount = 1;

    LevelFields Fields;

    void Initialize(const LevelSettings& settings);

    void Serialize(BitStream& stream) { stream.Serialize(static_cast<Entity&>(*this), Fields.Settings); }
};

}  // namespace korvalen::sim
