#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "client/gui/kit/widget.h"

namespace korvalen::arcade {

// The text of a key of the language table, "N/A" for a key that it lacks.
std::string Localized(std::string_view key);

// A text of the table with {0}, {1} in it. A text that will not format is shown as it stands.
template <class... Arguments>
std::string LocalizedFormat(std::string_view key, const Arguments&... arguments) {
    std::string format = Localized(key);
    try {
        return fmt::format(fmt::runtime(format), arguments...);
    } catch (const fmt::format_error&) {
        return format;
    }
}

// Gives a fixed text of the menus its key: the text of the widget, or the first text inside it (a button's caption, an
// empty list's note). The table is loaded after the menus are built and fills it then; a widget built later is filled
// at once.
void LocalizeText(SceneObject& widget, std::string key);

// The caption to build a keyed button with: a button with an icon and no caption would have no place for its word.
inline constexpr char kKeyedCaption[] = " ";

template <class T>
kit::Widget<T> Localize(const kit::Widget<T>& widget, std::string key) {
    LocalizeText(widget.Object(), std::move(key));
    return widget;
}

}  // namespace korvalen::arcade
