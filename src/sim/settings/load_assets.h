#pragma once

#include "lockstep/assets/asset_database.h"
#include "sim/config/runtime_config.h"

namespace korvalen {
class AssetStore;
}  // namespace korvalen

// Both throw DataError, naming the file and the field, for data that the simulation could not work with.
namespace korvalen::sim {

// Everything below sim/.
AssetDatabase LoadAssets(const AssetStore& store);

// A playable three against three with a bot in every seat, for a match's maker to adapt. Its seed is 0.
RuntimeConfig LoadDefaultConfig(const AssetStore& store);

}  // namespace korvalen::sim
