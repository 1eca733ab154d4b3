#pragma once

#include "app/game_options.h"
#include "app/local_providers.h"
#include "app/server_link.h"
#include "base/files.h"
#include "client/match/ai_random_settings.h"
#include "lockstep/assets/asset_database.h"
#include "platform/store/test_store.h"
#include "profile/catalogue/catalogue.h"
#include "profile/economy/economy.h"
#include "profile/setup/matchmaking_settings.h"
#include "profile/setup/run_switches.h"

namespace korvalen {

class Application;
class Scene;
class SceneObject;

// Puts the online game together: it owns what the scene's components need, provides it to them and builds the scene.
class OnlineGame {
public:
    OnlineGame(Application& application, const GameOptions& options, Path dataFolder);

private:
    void ProvideServices(Scene& scene);
    void BuildScene(SceneObject& root);

    Path _dataFolder;
    lockstep::AssetDatabase _simulationAssets;
    Catalogue _catalogue;
    Economy _economy;
    TestStore _appStore;
    AIRandomSettings _botPlayers;
    MatchmakingSettings _matchmakingSettings;
    RunSwitches _switches;
    ServerLink _serverLink;
    LocalProviders _localProviders;
};

}  // namespace korvalen
