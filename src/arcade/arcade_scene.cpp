/*
 * Assembles the arcade world as children of one root object, then starts its managers in a second
 * step. Settings come from JSON nodes under arcade/, and parts built early supply values to later
 * ones: the arena gives the turntable its place, and the ball gives the cameras a marker to
 * follow. GameManager holds handles to the pieces. StartArcade reaches the managers through their
 * singletons, so the scene has to be built first.
 */
#include "arcade/arcade_scene.h"

#include "arcade/arena/arena.h"
#include "arcade/ball/ball.h"
#include "arcade/bots/bd_manager.h"
#include "arcade/cameras/match_cameras.h"
#include "arcade/effects/effects.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "arcade/match/rocket_manager.h"
#include "arcade/power_ups/power_up_manager.h"
#include "arcade/settings/localization_manager.h"
#include "arcade/settings/remote_manager.h"
#include "arcade/settings/settings_manager.h"
#include "base/asset_store.h"
#include "base/data_node.h"
#include "engine/model/model.h"
#include "engine/physics/physics_world.h"

namespace korvalen::arcade {

void BuildArcadeScene(SceneObject& root, std::string systemLanguage) {
    const auto data = [&](const std::string& name) {
        return root.GetScene().Assets().ReadData("arcade/" + name + ".json");
    };
    const DataNode arenaData = data("arena");

    root.AddChild("Physics").Add<PhysicsWorld>(arenaData["gravity"].AsFloat());
    root.AddChild("LocalizationManager").Add<LocalizationManager>(std::move(systemLanguage));
    root.AddChild("SettingsManager").Add<SettingsManager>(data("tunables"));
    root.AddChild("RemoteManager").Add<RemoteManager>(data("remote"));
    root.AddChild("PlayersManager").Add<PlayersManager>();
    root.AddChild("RocketManager").Add<RocketManager>();
    root.AddChild("BDManager").Add<BDManager>();
    root.AddChild("PowerUpManager").Add<PowerUpManager>().Build(arenaData["powerUps"]);

    auto& arena = root.AddChild("Arena").Add<Arena>();
    arena.Build(arenaData);
    SpawnModel("models/arcade/player_ring.json", root).Add<DashDisplay>();

    auto& game = root.AddChild("GameManager").Add<GameManager>(data("match"));
    game.chunks = root.AddChild("chunks");
    game.turntable = root.AddChild("turntable");
    // Arena::Build has read spawnPosition by now; placed earlier, the turntable would stand at the
    // origin.
    game.turntable->SetPosition(arena.spawnPosition);
    game.stand = SpawnModel("models/menu/turntable.json", *game.turntable);
    game.stand->SetLocalScale(data("match")["car"]["scale"].AsFloat());
    game.stand->Find("shade")->SetActive(false);
    game.ball = root.AddChild("Ball").Add<Ball>();
    game.ball->Build(data("ball"));
    game.cameras = root.AddChild("Cameras").Add<MatchCameras>();
    // groundProjection is created inside Ball::Build, so the ball has to be built before the
    // cameras.
    game.cameras->Build(data("cameras"), *game.ball->groundProjection);
}

void StartArcade() {
    LocalizationManager::Instance()->Init();
    RemoteManager::Instance()->Init();
    // Reads the ball through GameManager, so it relies on game.ball having been set during the
    // build.
    BDManager::Instance()->Init();
    GameManager::Instance()->Init();
}

}  // namespace korvalen::arcade
