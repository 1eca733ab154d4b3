#pragma once

#include <mutex>
#include <string>

#include "base/log.h"

namespace korvalen {

// Collects what is logged while it exists, in place of the terminal.
class LogCapture {
public:
    LogCapture() {
        log::Redirect([this](log::Level, std::string_view line) {
            const std::scoped_lock lock(_mutex);
            _text.append(line).append("\n");
        });
    }
    ~LogCapture() { log::Redirect({}); }

    std::string Text() const {
        const std::scoped_lock lock(_mutex);
        return _text;
    }
    bool Contains(std::string_view part) const { return Text().find(part) != std::string::npos; }

private:
    mutable std::mutex _mutex;
    std::string _text;
};

}  // namespace korvalen
