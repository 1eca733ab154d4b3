/*
 * Runs frames: Update takes window events into the input state and ticks the scene, Draw shows the
 * world with the UI after it, and WaitForNextFrame sleeps until the next one is due. Minimising
 * the window pauses ticking and drawing, while events are still handled so that it can resume. The
 * services given to the scene are this object's own members.
 */
#include "engine/host/application.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "base/clock.h"
#include "engine/input/sdl_input.h"

namespace korvalen {

Application::Application(const WindowOptions& window, const AssetStore& assets, const Clock& clock, uint64_t seed)
    : _window(window),
      _random(seed),
      _fonts(assets),
      _renderer(assets, _fonts),
      _scene(assets, clock, _random),
      _ui(_scene, _fonts, _input),
      _lastUpdateTime(clock.Seconds()) {
    _scene.Services().Provide<MainLoop>(_loop);
    _scene.Services().Provide<InputState>(_input);
    _scene.Services().Provide<Fonts>(_fonts);
    _scene.Services().Provide<Renderer>(_renderer);
}

Application::~Application() {
    // Empties the scene while the UI, which is destroyed before it, and the services are still
    // alive.
    _scene.Clear();
}

void Application::Run() {
    while (!_loop.isQuitting) {
        Update();
        if (!_isPaused) {
            Draw();
            _window.Swap();
        }
        // Paused frames wait too, or the loop would spin.
        WaitForNextFrame();
    }
}

void Application::Update() {
    const PixelSize size = _window.DrawableSize();
    _ui.SetScreenSize({size.width, size.height});
    _input.BeginFrame();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) HandleEvent(event);

    const double now = _scene.GetClock().Seconds();
    // The time moves on even while paused, so the pause is not handed to the scene as one long
    // tick afterwards.
    const double elapsed = now - std::exchange(_lastUpdateTime, now);
    onFrame.Raise();
    if (_isPaused) return;
    _ui.HandleInput();
    _scene.Tick(static_cast<float>(elapsed));
}

void Application::Draw() {
    _window.Bind();
    if (!_ui.HidesWorld()) _renderer.Draw(_scene, _window.DrawableSize());
    _ui.Draw();
}

void Application::WaitForNextFrame(double speed) {
    // Frames are paced in real time, whatever the game's clock does. A late frame is not made up for.
    const double now = SystemClock().Seconds();
    // At 60 frames and speed 1 a frame lasts 16.7 ms: if the last was due at 10.000 s and it is
    // now 10.005, this sleeps 11.7 ms; at 10.050 it does not sleep.
    _nextFrameDue = std::max(_nextFrameDue + 1 / (_loop.targetFrameRate * speed), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(_nextFrameDue - now));
}

void Application::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return _loop.Quit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        default: return FeedInput(event, _ui.ScreenSize(), _input);
    }
}

void Application::HandleWindowEvent(int event) {
    switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return _scene.NotifyFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys let go in another window are not reported here and would seem to stay held.
            _input.ReleaseAll();
            // A window that is minimised loses the focus too, in either order; the pause is the last word.
            if (!_isPaused) _scene.NotifyFocus(false);
            return;
        default: return;
    }
}

void Application::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    _input.ReleaseAll();
    // Update skips the UI while paused, so it has to see the release now.
    _ui.HandleInput();
    _scene.NotifyPause(isPaused);
}

}  // namespace korvalen
