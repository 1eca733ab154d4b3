/*
 * Translates SDL events into calls on InputState. FeedInput picks a handler by event type; the
 * handlers map key codes to Key and bring mouse and finger positions to one form, pixels from the
 * lower left corner. Both position paths end in PixelAt, the mouse by way of MouseAt, which first
 * divides by the window's size. Nothing is kept here between events, so the held and pressed state
 * is the input's alone.
 */
#include "engine/input/sdl_input.h"

#include <optional>

#include <SDL_events.h>

#include "engine/input/input_state.h"

namespace korvalen {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    // Relies on the letters being consecutive and in the same order in both enums: SDLK_c is 2
    // past SDLK_a, which gives Key::C.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        // Android's back button arrives as this code, so it acts as Escape.
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        default: return std::nullopt;
    }
}

Vec2 PixelAt(Vec2 fractionFromTopLeft, Vec2 screenSize) {
    // Flips y, since SDL counts from the top: (0.25, 0.25) on an 800 by 600 screen gives (200,
    // 450).
    return Vec2(fractionFromTopLeft.x, 1 - fractionFromTopLeft.y) * screenSize;
}

// The mouse is reported in the window's points, which a dense display fills with several pixels each.
Vec2 MouseAt(Uint32 windowId, int x, int y, Vec2 screenSize) {
    // Without a window for the id, these sizes stay and the coordinates count as pixels.
    int width = static_cast<int>(screenSize.x), height = static_cast<int>(screenSize.y);
    if (SDL_Window* const window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    return PixelAt(Vec2(x, y) / Vec2(width, height), screenSize);
}

void FeedKey(const SDL_KeyboardEvent& event, InputState& input) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    if (key && event.type == SDL_KEYDOWN) input.PressKey(*key);
    if (key && event.type == SDL_KEYUP) input.ReleaseKey(*key);
}

void FeedMouseButton(const SDL_MouseButtonEvent& event, Vec2 screenSize, InputState& input) {
    // SDL can also report a touch as a mouse event under this id. FeedFinger handles the touch
    // itself, so taking both would press two pointers for one finger.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 position = MouseAt(event.windowID, event.x, event.y, screenSize);
    if (event.type == SDL_MOUSEBUTTONDOWN) input.PressPointer(kMousePointer, position);
    if (event.type == SDL_MOUSEBUTTONUP) input.ReleasePointer(kMousePointer, position);
}

void FeedMouseMotion(const SDL_MouseMotionEvent& event, Vec2 screenSize, InputState& input) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    // Plain hovering comes here too; MovePointer drops it unless the button is down.
    input.MovePointer(kMousePointer, MouseAt(event.windowID, event.x, event.y, screenSize));
}

void FeedWheel(const SDL_MouseWheelEvent& event, Vec2 screenSize, InputState& input) {
    // The precise value keeps the fractions of a notch that smooth wheels and touchpads send.
    input.TurnWheel(MouseAt(event.windowID, event.mouseX, event.mouseY, screenSize), event.preciseY);
}

void FeedFinger(const SDL_TouchFingerEvent& event, Vec2 screenSize, InputState& input) {
    // The reverse case, a touch that SDL made from the mouse, is already covered by the mouse
    // handlers.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const Vec2 position = PixelAt({event.x, event.y}, screenSize);
    if (event.type == SDL_FINGERDOWN) input.PressPointer(event.fingerId, position);
    if (event.type == SDL_FINGERMOTION) input.MovePointer(event.fingerId, position);
    if (event.type == SDL_FINGERUP) input.ReleasePointer(event.fingerId, position);
}

}  // namespace

void FeedInput(const SDL_Event& event, Vec2 screenSize, InputState& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key, input);
        case SDL_TEXTINPUT: return input.Type(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedMouseButton(event.button, screenSize, input);
        case SDL_MOUSEMOTION: return FeedMouseMotion(event.motion, screenSize, input);
        case SDL_MOUSEWHEEL: return FeedWheel(event.wheel, screenSize, input);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return FeedFinger(event.tfinger, screenSize, input);
        case SDL_WINDOWEVENT:
            // Keys and buttons let go while another window has the focus may never be reported
            // here, and would otherwise stay held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
            return;
        default: return;
    }
}

}  // namespace korvalen
