#pragma once

#include <cstdio>
#include <mutex>
#include <string>

#include "base/clock.h"

namespace korvalen {

// What a fault run says as it goes, a line at a time on standard output, with the seconds since it began. Safe from
// any thread.
class Narrator {
public:
    void Say(const std::string& text) {
        const std::scoped_lock lock(_mutex);
        std::printf("%7.1fs %s\n", Elapsed(), text.c_str());
        std::fflush(stdout);
    }

    double Elapsed() const { return _clock.Seconds() - _start; }

private:
    std::mutex _mutex;
    SystemClock _clock;
    double _start = _clock.Seconds();
};

}  // namespace korvalen
