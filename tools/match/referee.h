#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "lockstep/math/vector3.h"

namespace korvalen::sim {
class Frame;
}

namespace korvalen::match {

struct MatchResult {
    bool isFinished = false;
    int32_t ticks = 0;
    std::array<int, 2> goals{};  // Scored by each team.
    int ownGoals = 0;
    int escapes = 0;  // How often a body left the arena.
    int32_t longestStallTicks = 0;
    uint64_t checksum = 0;  // Of the final frame.
};

// Watches the verified frames of one match, up to its final whistle.
class Referee {
public:
    void Observe(const sim::Frame& frame);

    // A match that will not end is given up after half an hour.
    bool IsOver() const;

    const MatchResult& Result() const { return _result; }

private:
    void CountEscapes(const sim::Frame& frame);
    void TimeStalls(const sim::Frame& frame);
    void BookResult(const sim::Frame& frame);

    // A place where the ball was, and within a ball's width of which it has been ever since.
    struct Spot {
        lockstep::Vector3 position;
        int32_t sinceTick = 0;
    };

    MatchResult _result;
    int _bodiesOutside = 0;
    std::vector<Spot> _spots;
};

}  // namespace korvalen::match
