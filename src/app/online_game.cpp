/*
 * Loads the online game's data, opens its link to the servers, registers everything as services
 * and then builds the scene's objects. The constructor fixes that order: members first, services
 * next, objects last, so that components find their services from the start. Simulation assets
 * feed the catalogue, and the catalogue feeds the economy.
 */
#include "app/online_game.h"

#include "app/profile_notices.h"
#include "app/screens.h"
#include "base/asset_store.h"
#include "client/cameras/camera_manager.h"
#include "client/gui/framework/gui_manager.h"
#include "client/gui/kit/containers.h"
#include "client/input/game_input.h"
#include "client/shell/game.h"
#include "engine/host/application.h"
#include "frontend/economy/economy_link.h"
#include "frontend/loader/loader.h"
#include "frontend/match_settings/orvo_settings_manager.h"
#include "frontend/matchmaking/matchmaking.h"
#include "frontend/matchmaking/matchmaking_helper.h"
#include "frontend/results/results_clerk.h"
#include "frontend/store/test_store_sheet.h"
#include "profile/data/data_manager.h"
#include "profile/loot/loot_manager.h"
#include "profile/setup/runtime_setup.h"
#include "profile/store/purchase_manager.h"
#include "services/backend/backend_manager.h"
#include "services/second_backend/second_backend_manager.h"
#include "sim/settings/load_assets.h"

namespace korvalen {

// The members are built in the order in which the class declares them. The folder comes first
// because its parameter is moved from there, so the later members must read _dataFolder and not
// dataFolder. The catalogue needs the simulation assets, and the economy and the bot players need
// the catalogue, so these declarations cannot be reordered freely.
OnlineGame::OnlineGame(Application& application, const GameOptions& options, Path dataFolder)
    : _dataFolder(std::move(dataFolder)),
      _simulationAssets(sim::LoadAssets(application.GetScene().Assets())),
      _catalogue(Catalogue::Load(application.GetScene().Assets(), _simulationAssets)),
      _economy(Economy::Load(application.GetScene().Assets(), _catalogue)),
      _appStore(application.GetScene().Assets().ReadData("economy/test_store.json"),
                _dataFolder / "test_store.pending"),
      _botPlayers(application.GetScene().Assets(), _simulationAssets, _catalogue, application.GetScene().GetRandom()),
      _matchmakingSettings(
          application.GetScene().Assets().ReadData("setup/matchmaking.json").As<MatchmakingSettings>()),
      _switches{.development = options.isDeveloper},
      _serverLink(application, options, _dataFolder),
      _localProviders(application, options, _dataFolder, kit::kLandscape) {
    Scene& scene = application.GetScene();
    ProvideServices(scene);
    // The game's own server keeps its rooms in memory, so those of an earlier run went with it.
    if (!options.server) {
        MatchmakingHelper(scene).SaveMatchRoomLeft();
        MatchmakingHelper(scene).SavePrivateRoomLeft();
    }
    // The server link and the local providers registered their services in their own constructors,
    // so all of the services are in place before the first component is added.
    scene.BuildThenWake([&] { BuildScene(scene.Root()); });
}

// The assets, catalogue, economy and bot settings are registered as const, so components can only
// read them, and must ask for them by the const type. The matchmaking settings and the switches
// are not const.
void OnlineGame::ProvideServices(Scene& scene) {
    ServiceRegistry& services = scene.Services();
    services.Provide<const lockstep::AssetDatabase>(_simulationAssets);
    services.Provide<const Catalogue>(_catalogue);
    services.Provide<const Economy>(_economy);
    services.Provide<AppStore>(_appStore);
    services.Provide<const AIRandomSettings>(_botPlayers);
    services.Provide<MatchmakingSettings>(_matchmakingSettings);
    services.Provide<RunSwitches>(_switches);
}

void OnlineGame::BuildScene(SceneObject& root) {
    // The profile comes first because the notices subscribe to its problems in their constructor.
    auto& profile = root.AddChild("DataManager").Add<DataManager>(_dataFolder);
    root.AddChild("ProfileNotices").Add<ProfileNotices>(profile);
    root.AddChild("RuntimeSetup").Add<RuntimeSetup>();
    root.AddChild("BackendManager").Add<BackendManager>(_dataFolder);
    // The second backend is optional: its manager exists only if the shipped data enables it, so
    // code that uses it has to cope without one.
    if (root.GetScene().Assets().ReadData("services/second_backend.json")["enabled"].AsBool()) {
        root.AddChild("SecondBackendManager").Add<SecondBackendManager>(_dataFolder);
    }
    LocalProviders::AddManagers(root);
    root.AddChild("EconomyLink").Add<EconomyLink>();
    root.AddChild("LootManager").Add<LootManager>();
    root.AddChild("PurchaseManager").Add<PurchaseManager>();
    BuildTestStoreSheet(root, _appStore);
    root.AddChild("OrvoSettingsManager").Add<OrvoSettingsManager>();
    root.AddChild("Matchmaking").Add<Matchmaking>();
    root.AddChild("ResultsClerk").Add<ResultsClerk>();
    root.AddChild("Cameras").Add<CameraManager>();
    // Kept by reference because the gameplay screen, added just below, is built with it.
    auto& input = root.AddChild("Input").Add<GameInput>();
    AddScreens(root.AddChild("GUI").Add<GUIManager>(), input);
    root.AddChild("Game").Add<Game>();
    root.AddChild("Loader").Add<Loader>();
}

}  // namespace korvalen
