#include "app/online_game.h"

#include "base/asset_store.h"
#include "engine/host/application.h"
#include "profile/data/data_manager.h"
#include "profile/setup/runtime_setup.h"
#include "sim/settings/load_assets.h"

namespace korvalen {

OnlineGame::OnlineGame(Application& application, const GameOptions& options, Path dataFolder)
    : _dataFolder(std::move(dataFolder)),
      _simulationAssets(sim::LoadAssets(application.GetScene().Assets())),
      _matchmakingSettings(
          application.GetScene().Assets().ReadData("setup/matchmaking.json").As<MatchmakingSettings>()),
      _switches{.development = options.isDeveloper} {
    Scene& scene = application.GetScene();
    ProvideServices(scene);
    scene.BuildThenWake([&] { BuildScene(scene.Root()); });
}

void OnlineGame::ProvideServices(Scene& scene) {
    ServiceRegistry& services = scene.Services();
    services.Provide<const lockstep::AssetDatabase>(_simulationAssets);
    services.Provide<MatchmakingSettings>(_matchmakingSettings);
    services.Provide<RunSwitches>(_switches);
}

void OnlineGame::BuildScene(SceneObject& root) {
    root.AddChild("DataManager").Add<DataManager>(_dataFolder);
    root.AddChild("RuntimeSetup").Add<RuntimeSetup>();
}

}  // namespace korvalen
