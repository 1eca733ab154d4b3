#pragma once

#include <nlohmann/json_fwd.hpp>

#include "base/files.h"

namespace korvalen {

class Clock;

// A file of JSON objects, one a line, each stamped with the UTC time. A file that has grown large moves to a name
// ending in ".old", replacing the last such. A line that cannot be written is logged and lost.
class JsonLines {
public:
    static constexpr uintmax_t kLargestBytes = 4 << 20;

    JsonLines(Path file, const Clock& clock) : _file(std::move(file)), _clock(clock) {}

    void Append(nlohmann::json record) const;

private:
    Path _file;
    const Clock& _clock;
};

}  // namespace korvalen
