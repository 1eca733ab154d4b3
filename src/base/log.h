#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

// The process's log, on standard error. Safe from any thread.
// Lines may carry <color=name> tags around a label; the terminal shows the label without them.
namespace korvalen::log {

enum class Level { Debug, Info, Warning, Error };

// Lines below this level are not shown. It starts at Info.
void SetLevel(Level level);

// Hands every line, whatever its level and with its tags, to the listener instead of the terminal; empty restores it.
using Listener = std::function<void(Level, std::string_view)>;
void Redirect(Listener listener);

void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Arguments>
void Debug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Debug, format, fmt::make_format_args(arguments...));
}

template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Error, format, fmt::make_format_args(arguments...));
}

}  // namespace korvalen::log
