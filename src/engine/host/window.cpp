#include "engine/host/window.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include "engine/gpu/render_target.h"

#ifdef __SANITIZE_ADDRESS__
// What the graphics driver's globals hold would look leaked once the driver is unloaded, so it stays loaded.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace korvalen {

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// A display server is named in the environment; a chosen video driver may need none (a console, say).
bool HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER");
}

bool IsHeadless(const char* driver) {
    return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

}  // namespace

Window::Window(const WindowOptions& options) : _offscreen(options.offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, _offscreen ? "offscreen" : nullptr,
                            _offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    if (!_offscreen && !HasDisplay()) {
        throw std::runtime_error("there is no display: start the game from a desktop session");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("reach the display");
    // Without a display the video layer falls back to drawing nowhere, and the game would run unseen.
    if (!_offscreen && !IsSet("SDL_VIDEODRIVER") && IsHeadless(SDL_GetCurrentVideoDriver())) {
        SDL_SetError("no display was found");
        Fail("reach the display");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    _window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.width,
                         options.size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) Fail("open a window");
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("start OpenGL ES 3.0");
    SDL_GL_SetSwapInterval(_offscreen ? 0 : 1);
}

Window::~Window() {
    Close();
}

PixelSize Window::DrawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_window, &size.width, &size.height);
    return size;
}

void Window::Resize(PixelSize size) {
    if (!_offscreen) return SDL_SetWindowSize(_window, size.width, size.height);

    // An offscreen window keeps the surface that it was made with, so the context moves to a new one.
    SDL_Window* resized = SDL_CreateWindow("", 0, 0, size.width, size.height, SDL_WINDOW_OPENGL);
    if (!resized || SDL_GL_MakeCurrent(resized, _context) != 0) Fail("resize the window");
    SDL_DestroyWindow(std::exchange(_window, resized));
}

void Window::Bind() const {
    const PixelSize size = DrawableSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.width, size.height);
}

Bitmap Window::Screenshot() const {
    Bind();
    Bitmap picture = ReadBoundPixels(DrawableSize());
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window);
    // Without a display nothing waits for the frame, and the driver would queue frames without limit.
    if (_offscreen) glFinish();
}

void Window::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Fail(const char* action) {
    const std::string message = fmt::format("cannot {}: {}", action, SDL_GetError());
    Close();
    throw std::runtime_error(message);
}

}  // namespace korvalen
