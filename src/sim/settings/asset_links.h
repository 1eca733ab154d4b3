/*
 * Gives the links and references to the game's assets short names. The asset types are only
 * declared, so including this header does not bring in their definitions, and code that looks
 * inside an asset must include that asset's own header.
 */
#pragma once

#include "lockstep/assets/asset_link.h"
#include "lockstep/assets/asset_ref.h"

namespace korvalen::lockstep {
// These two belong to lockstep; declared in korvalen::sim they would be different types.
struct Map;
struct SimulationConfig;
}  // namespace korvalen::lockstep

// The two ways to name an asset: a link holds its GUID, and a reference, which is for frames, its number.
namespace korvalen::sim {

using lockstep::AssetDatabase;

// An incomplete type is enough to name a template argument in an alias.
struct AISettings;
struct BallSettings;
struct CarSettings;
struct GameplaySettings;
struct GameSettings;
struct LevelSettings;
struct ViewTemplate;

using AISettingsLink = lockstep::AssetLink<AISettings>;
using BallSettingsLink = lockstep::AssetLink<BallSettings>;
using CarSettingsLink = lockstep::AssetLink<CarSettings>;
using GameplaySettingsLink = lockstep::AssetLink<GameplaySettings>;
using GameSettingsLink = lockstep::AssetLink<GameSettings>;
using LevelSettingsLink = lockstep::AssetLink<LevelSettings>;
using MapLink = lockstep::AssetLink<lockstep::Map>;
using SimulationConfigLink = lockstep::AssetLink<lockstep::SimulationConfig>;

using AssetRefBallSettings = lockstep::AssetRef<BallSettings>;
using AssetRefCarSettings = lockstep::AssetRef<CarSettings>;
using AssetRefGameplaySettings = lockstep::AssetRef<GameplaySettings>;
using AssetRefGameSettings = lockstep::AssetRef<GameSettings>;
using AssetRefLevelSettings = lockstep::AssetRef<LevelSettings>;
using AssetRefViewTemplate = lockstep::AssetRef<ViewTemplate>;

}  // namespace korvalen::sim
