#pragma once

namespace korvalen {

// What the game may ask of the loop that runs it; a service of the scene.
struct MainLoop {
    int targetFrameRate = 60;
    bool isQuitting = false;

    // The loop ends after the current frame.
    void Quit() { isQuitting = true; }
};

}  // namespace korvalen
