/*
 * Formats log lines and sends each to one place: the listener if there is one, otherwise the
 * terminal when the level is high enough. The state sits in a single Output behind one mutex,
 * which is why the terminal sink can be the kind without a lock of its own.
 */
#include "base/log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace korvalen::log {
namespace {

struct Output {
    std::mutex mutex;
    Level lowestShown = Level::Info;
    Listener listener;
    spdlog::logger terminal{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};

    Output() {
        // The logger's own threshold would drop Debug lines, so it is lowered and lowestShown
        // alone decides.
        terminal.set_level(spdlog::level::debug);
        terminal.set_pattern("%T.%e %^%-7l%$ %v");
    }
};

Output& TheOutput() {
    static Output output;
    return output;
}

spdlog::level::level_enum TerminalLevel(Level level) {
    switch (level) {
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: break;
    }
    return spdlog::level::err;
}

// Drops the colour tags, and the control characters with which a peer's text could command the terminal.
std::string ForTerminal(std::string_view line) {
    std::string plain;
    for (size_t i = 0; i < line.size(); ++i) {
        const std::string_view rest = line.substr(i);
        const bool isTag = rest.starts_with("<color=") || rest.starts_with("</color>");
        if (isTag && rest.find('>') != std::string_view::npos) {
            // This stops on the closing bracket, which the loop then steps over: in
            // "<color=red>Bob" i becomes 10 and the next character read is B. A tag that is never
            // closed stays as text.
            i += rest.find('>');
        } else {
            // Without the cast, bytes of UTF-8 characters could count as negative and become
            // blanks.
            const bool isControl = static_cast<unsigned char>(line[i]) < ' ' && line[i] != '\n';
            plain += isControl ? ' ' : line[i];
        }
    }
    return plain;
}

}  // namespace

void SetLevel(Level level) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().lowestShown = level;
}

void Redirect(Listener listener) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().listener = std::move(listener);
}

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    if (output.listener) {
        // The listener runs with the mutex held, so it must not log or call SetLevel or Redirect
        // itself.
        output.listener(level, fmt::vformat(format, arguments));
    } else if (level >= output.lowestShown) {
        output.terminal.log(TerminalLevel(level), ForTerminal(fmt::vformat(format, arguments)));
    }
}

}  // namespace korvalen::log
