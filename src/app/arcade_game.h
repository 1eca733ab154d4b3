#pragma once

#include "app/game_options.h"
#include "app/local_providers.h"
#include "arcade/hooks.h"
#include "base/files.h"

namespace korvalen {

class Application;

// Puts the offline arcade mode together and enters it. It needs no server.
class ArcadeGame : private Lifetime {
public:
    ArcadeGame(Application& application, const GameOptions& options, const Path& dataFolder);

private:
    LocalProviders _localProviders;
    arcade::Screen _screen;
};

}  // namespace korvalen
