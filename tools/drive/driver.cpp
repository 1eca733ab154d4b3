/*
 * Runs the game frame by frame for the commands and measures what the frames cost. RunUntil
 * repeats RunFrame until a condition holds, and RunFrame gathers the times that TakeStatistics
 * sums up and clears. Costs and deadlines are taken from the machine's clock rather than the
 * driven one, so they mean the same at any speed and when stepped.
 */
#include "drive/driver.h"

#include <algorithm>

#include "platform/backend/backend_client.h"

namespace korvalen::drive {

Driver::Driver(Application& application, DrivenClock& clock, bool isDrawing)
    : application(application), clock(clock), isDrawing(isDrawing) {
    BackendClient::ObserveSends([this](const protocol::ServiceMessage& message) {
        if (message.type == protocol::service::kInGameStatus) presence.push_back(message.GetString(0));
    });
}

Driver::~Driver() {
    // The observer holds this driver's address, so it must not outlive it.
    BackendClient::ObserveSends({});
}

void Driver::RunFrame() {
    const double start = _realTime.Seconds();
    // The step comes before the update, so that the update already sees the new time: at a target
    // of 50 frames a second, each frame moves the clock by 0.02 seconds.
    if (clock.IsStepped()) clock.Step(1.0 / application.Loop().targetFrameRate);
    application.Update();
    _updateSeconds += _realTime.Seconds() - start;
    if (isDrawing && !application.IsPaused()) {
        application.Draw();
        application.GetWindow().Swap();
    }
    // Taken before the wait for the next frame, so the frame times hold work only, while
    // framesPerSecond, reckoned from elapsed time, includes the waiting.
    _frameSeconds.push_back(_realTime.Seconds() - start);
    if (!clock.IsStepped()) application.WaitForNextFrame(clock.Speed());
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = _realTime.Seconds() + seconds;
    // The condition is tested before the first frame and again after each one, so one that already
    // holds costs no frame, and one that the last frame brings about still counts even if the
    // deadline has passed.
    while (!condition()) {
        if (HasQuit() || _realTime.Seconds() > deadline) return false;
        RunFrame();
    }
    return true;
}

FrameStatistics Driver::TakeStatistics() {
    const double now = _realTime.Seconds();
    const double elapsed = now - std::exchange(_statisticsStart, now);
    const double updateSeconds = std::exchange(_updateSeconds, 0);
    std::vector<double> frames = std::exchange(_frameSeconds, {});
    // Without frames the result is all zeros, which avoids dividing by a count of 0, but the next
    // period has begun all the same.
    if (frames.empty()) return {};

    std::ranges::sort(frames);
    const auto count = static_cast<double>(frames.size());
    return {.frames = frames.size(),
            .framesPerSecond = count / elapsed,
            .p99FrameMilliseconds = 1000 * frames[frames.size() * 99 / 100],
            .meanUpdateMilliseconds = 1000 * updateSeconds / count};
}

}  // namespace korvalen::drive
