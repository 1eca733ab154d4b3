/*
 * Gathers what the descriptor delivers in _pending and hands it out line by line. Next calls
 * Receive until a line feed arrives, the other end closes or the deadline passes.
 */
#include "base/line_reader.h"

#include <array>
#include <cerrno>
#include <cmath>

#include <poll.h>
#include <unistd.h>

#include "base/clock.h"

namespace korvalen {

std::optional<std::string> LineReader::Next(double waitSeconds) {
    const SystemClock clock;
    const double deadline = clock.Seconds() + waitSeconds;
    const auto needsMore = [this] { return !_isClosed && _pending.find('\n') == std::string::npos; };
    for (double left = waitSeconds; left >= 0 && needsMore(); left = deadline - clock.Seconds()) Receive(left);
    if (needsMore() || HasEnded()) return std::nullopt;

    // After the end, a last line without a line feed is taken whole: find gives npos, and erase
    // stops at the end of the text.
    std::string line = _pending.substr(0, _pending.find('\n'));
    _pending.erase(0, line.size() + 1);
    return line;
}

void LineReader::Receive(double waitSeconds) {
    pollfd watched{.fd = _descriptor, .events = POLLIN};
    // Rounding up keeps a remainder below a millisecond from becoming 0, which would make Next
    // spin until the deadline.
    if (poll(&watched, 1, static_cast<int>(std::ceil(waitSeconds * 1000))) <= 0) return;

    std::array<char, 4096> block;
    const ssize_t count = read(_descriptor, block.data(), block.size());
    if (count > 0) {
        _pending.append(block.data(), count);
    } else if (count == 0 || errno != EINTR) {
        _isClosed = true;
    }
}

}  // namespace korvalen
