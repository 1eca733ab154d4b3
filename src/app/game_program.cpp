/*
 * Builds the program in the order of its members: assets, data folder, the folder's lock,
 * settings, application, and then either the arcade or the online game. Each step uses earlier
 * ones, so the member order in the class matters.
 */
#include "app/game_program.h"

#include "app/arcade_game.h"
#include "app/data_folder.h"
#include "app/online_game.h"
#include "base/log.h"

namespace korvalen {
namespace {

constexpr PixelSize kLandscapeWindow{1280, 720};
constexpr PixelSize kPortraitWindow{540, 960};

AssetStore OpenAssets(const GameOptions& options) {
    AssetStore assets = AssetStore::Shipped();
    // Overlays are added in the order of the list.
    for (const std::string& overlay : options.assetOverlays) assets.AddOverlay(overlay);
    return assets;
}

WindowOptions WindowFor(const GameOptions& options) {
    const PixelSize usualSize = options.isArcade ? kPortraitWindow : kLandscapeWindow;
    return {.title = "Korvalen", .size = options.windowSize.value_or(usualSize), .offscreen = options.isOffscreen};
}

}  // namespace

// The folder is locked before the settings or the game touch a file in it. A seed in the options
// replaces the fresh random one, which makes the application's random source repeatable.
GameProgram::GameProgram(const GameOptions& options, const Clock& clock)
    : _assets(OpenAssets(options)),
      _dataFolder(DataFolderFor(options)),
      _lock(_dataFolder),
      _savedSettings(_dataFolder / "settings.json"),
      _application(WindowFor(options), _assets, clock, options.seed.value_or(Random::FreshSeed())) {
    if (options.isDeveloper) log::SetLevel(log::Level::Debug);
    _application.GetScene().Services().Provide<SavedSettings>(_savedSettings);
    if (options.isArcade) {
        _arcadeGame = std::make_unique<ArcadeGame>(_application, options, _dataFolder);
    } else {
        _onlineGame = std::make_unique<OnlineGame>(_application, options, _dataFolder);
    }
}

GameProgram::~GameProgram() {
    // The scene's objects lean on what the game provides, so they go before it.
    _application.GetScene().NotifyQuit();
    // This body runs before any member is destroyed, so the game and the application still exist
    // while the scene's objects go.
    _application.GetScene().Clear();
}

}  // namespace korvalen
