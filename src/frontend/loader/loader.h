#pragma once

#include <functional>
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

    // What a wait does to the bar: holds it on every frame that it waits and plays it again at the end, holds it and
    // leaves it for a later step to play, or lets it run.
    enum class Bar { HeldThenResumed, Held, Runs };
    Routine WaitWithNetworkFor(const bool& flag, Bar bar, const std::function<void()>& eachFrame = {});

    Handle<LoaderCanvas> _canvas;
};

}  // namespace korvalen
