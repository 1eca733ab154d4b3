#pragma once

#include <memory>

#include "app/game_options.h"
#include "base/asset_store.h"
#include "base/files.h"
#include "engine/host/application.h"
#include "engine/host/saved_settings.h"

namespace korvalen {

class ArcadeGame;
class OnlineGame;

// The whole game, ready to run. Whatever keeps it from starting is thrown as a std::runtime_error of one line.
class GameProgram {
public:
    GameProgram(const GameOptions& options, const Clock& clock);
    ~GameProgram();

    Application& GetApplication() { return _application; }

private:
    AssetStore _assets;
    Path _dataFolder;
    FolderLock _lock;
    SavedSettings _savedSettings;
    Application _application;

    // One of the two.
    std::unique_ptr<OnlineGame> _onlineGame;
    std::unique_ptr<ArcadeGame> _arcadeGame;
};

}  // namespace korvalen
