/*
 * Ties the arena entity to the settings that describe it.
 */
#include "sim/entities/level.h"

#include "sim/settings/level_settings.h"

namespace korvalen::sim {

void Level::Initialize(const LevelSettings& settings) {
    Fields.Settings = &settings;
}

}  // namespace korvalen::sim
