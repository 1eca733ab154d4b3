#pragma once

#include <string>

#include "engine/gpu/bitmap.h"

struct SDL_Window;

namespace korvalen {

struct WindowOptions {
    std::string title;
    PixelSize size{1280, 720};
    bool offscreen = false;  // draws without a display
};

// The resizable window and its OpenGL ES 3.0 context, which is current on the creating thread while the window lives.
// Whatever has been drawn with is destroyed before it. Throws std::runtime_error when no window can be had.
class Window {
public:
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // In pixels, which on a dense screen are smaller than the units of pointer events.
    PixelSize DrawableSize() const;
    void Resize(PixelSize size);

    // Makes the whole window the place that is drawn to.
    void Bind() const;

    // What has been drawn since the last swap.
    Bitmap Screenshot() const;

    // Shows the frame. Returns once it is drawn, and on a display that paces frames, once it is due.
    void Swap();

private:
    void Close();
    [[noreturn]] void Fail(const char* action);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _offscreen;
};

}  // namespace korvalen
