/*
 * Builds SDL events for touches, keys, typed text and window state and pushes them into SDL's
 * queue. Nothing reacts at the time of the call: the game meets the events when it next reads the
 * queue, so a caller has to let a frame run before looking for an effect.
 */
#include "drive/hand.h"

#include <SDL.h>

namespace korvalen::drive::hand {
namespace {

constexpr SDL_TouchID kTouchScreen = 1;

bool ContinuesACharacter(char byte) {
    // In UTF-8, each byte of a character after its first has 10 as its top two bits.
    return (byte & 0xC0) == 0x80;
}

}  // namespace

void Finger(Touch touch, Vec2 place, int finger) {
    SDL_Event event{};
    event.type = touch == Touch::Down ? SDL_FINGERDOWN : touch == Touch::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
    event.tfinger.touchId = kTouchScreen;
    event.tfinger.fingerId = finger;
    event.tfinger.x = place.x;
    event.tfinger.y = place.y;
    SDL_PushEvent(&event);
}

bool Key(const std::string& name, bool isDown) {
    SDL_Event event{};
    event.type = isDown ? SDL_KEYDOWN : SDL_KEYUP;
    // SDL calls this key "Return", so "enter" in any case is translated here. Other names are
    // looked up as SDL spells them, and an unknown one pushes no event.
    event.key.keysym.sym = SDL_strcasecmp(name.c_str(), "enter") == 0 ? SDLK_RETURN : SDL_GetKeyFromName(name.c_str());
    if (event.key.keysym.sym == SDLK_UNKNOWN) return false;
    SDL_PushEvent(&event);
    return true;
}

void Type(std::string_view text) {
    while (!text.empty()) {
        // Each event carries one whole character: its first byte and the continuation bytes after
        // it, up to the four that UTF-8 allows. "aé" becomes two events, of one byte and of two.
        size_t length = 1;
        while (length < std::min<size_t>(text.size(), 4) && ContinuesACharacter(text[length])) ++length;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        text.copy(event.text.text, length);
        SDL_PushEvent(&event);
        text.remove_prefix(length);
    }
}

void SetMinimised(bool isMinimised) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = isMinimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&event);
}

}  // namespace korvalen::drive::hand
