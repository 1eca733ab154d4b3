#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "drive/driven_clock.h"
#include "engine/host/application.h"

namespace korvalen::drive {

// A command cannot be carried out. The game goes on.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the frames since the last look have cost, in real time.
struct FrameStatistics {
    size_t frames = 0;
    double framesPerSecond = 0;
    double p99FrameMilliseconds = 0;
    double meanUpdateMilliseconds = 0;
};

// Runs the game's frames on behalf of the commands.
class Driver {
public:
    Driver(Application& application, DrivenClock& clock, bool isDrawing);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    bool HasQuit() const { return application.Loop().isQuitting; }

    void RunFrame();

    // False when the condition has not come true within so many real seconds, or the game has quit.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    FrameStatistics TakeStatistics();

    Application& application;
    DrivenClock& clock;
    bool isDrawing;
    Vec2 fingerPlace{0};
    bool diesOnceGrantOwed = false;

    // The words that the back end has been told of the player's presence, oldest first.
    std::vector<std::string> presence;

private:
    SystemClock _realTime;
    double _statisticsStart = _realTime.Seconds();
    double _updateSeconds = 0;
    std::vector<double> _frameSeconds;
};

}  // namespace korvalen::drive
