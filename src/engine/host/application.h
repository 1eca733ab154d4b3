#pragma once

#include "engine/host/main_loop.h"
#include "engine/host/window.h"
#include "engine/input/input_state.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/fonts.h"
#include "engine/ui/ui_system.h"

union SDL_Event;

namespace korvalen {

// A window with a scene in it, and the loop that takes the one from input to pixels. It provides the scene with the
// MainLoop, InputState, Fonts and Renderer services.
class Application {
public:
    Application(const WindowOptions& window, const AssetStore& assets, const Clock& clock, uint64_t seed);
    ~Application();

    Scene& GetScene() { return _scene; }
    Window& GetWindow() { return _window; }
    ui::UiSystem& Ui() { return _ui; }
    const MainLoop& Loop() const { return _loop; }

    // Runs frames until the game quits or its window is closed.
    void Run();

    // The steps of a frame, for a program that runs the loop itself. Update takes in the window's events and ticks the
    // scene by the time that the clock has moved since the last one.
    void Update();
    void Draw();
    void WaitForNextFrame(double speed = 1);

    // A minimised window is paused: its scene stands still and is not drawn.
    bool IsPaused() const { return _isPaused; }

    // Raised in every Update, also while paused, before the scene is ticked.
    Event<> onFrame;

private:
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(int event);
    void SetPaused(bool isPaused);

    Window _window;
    MainLoop _loop;
    InputState _input;
    Random _random;
    Fonts _fonts;
    Renderer _renderer;
    Scene _scene;
    ui::UiSystem _ui;
    double _lastUpdateTime;
    double _nextFrameDue = 0;
    bool _isPaused = false;
};

}  // namespace korvalen
