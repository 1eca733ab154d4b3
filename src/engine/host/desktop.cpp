/*
 * Passes clipboard, link and language requests to SDL; failures to copy or to open a link are
 * logged.
 */
#include "engine/host/desktop.h"

#include <memory>

#include <SDL.h>

#include "base/log.h"

namespace korvalen::desktop {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

}  // namespace

std::string ClipboardText() {
    // SDL hands over a copy, which must be freed with SDL_free.
    const SdlOwned<char> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

void OpenLink(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) log::Warning("Cannot open {}: {}", address, SDL_GetError());
}

std::string SystemLanguage() {
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // The list starts with the most preferred language and ends with a null one, so even the first
    // may be null.
    return locales && locales->language ? locales->language : "";
}

}  // namespace korvalen::desktop
