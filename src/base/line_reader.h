#pragma once

#include <optional>
#include <string>

namespace korvalen {

// Takes whole lines from a pipe or terminal, which it does not own, without waiting longer than it is told to.
class LineReader {
public:
    explicit LineReader(int descriptor) : _descriptor(descriptor) {}

    // The next line without its line feed; nothing when none comes in time.
    std::optional<std::string> Next(double waitSeconds);

    // The other end is closed and every line has been taken.
    bool HasEnded() const { return _isClosed && _pending.empty(); }

private:
    void Receive(double waitSeconds);

    int _descriptor;
    bool _isClosed = false;
    std::string _pending;
};

}  // namespace korvalen
