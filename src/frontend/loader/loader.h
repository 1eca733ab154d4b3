#pragma once

#include <string>

#include "engine/scene/component.h"

namespace korvalen {

class LoaderCanvas;
class Random;

// Brings every manager up in turn behind the loading canvas, once, when the scene starts. No step times out: while the
// server is away the loader waits for it.
class Loader final : public Component {
public:
    // "Guest" and seven digits.
    static std::string GenerateRandomName(Random& random);

private:
    void Start() override;

    Routine Run();
    Routine LoadProfile();
    Routine BuildMenus();
    Routine FetchRemoteConfiguration();
    Routine LogIn();
    Routine StartServices();
    void Close_Loader();

    // With the bar held for as long as it takes.
    Routine WaitWithNetworkFor(const bool& flag);

    Handle<LoaderCanvas> _canvas;
};

}  // namespace korvalen
