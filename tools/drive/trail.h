#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "base/clock.h"

namespace korvalen::drive {

// The seed of a random run and its last few actions, told on standard error when the game crashes, a sanitizer stops it
// or no frame ends for so many real seconds, so that the run can be repeated. A thread of its own watches the frames.
// Made on the main thread, which notes the actions and beats; one at a time in the process.
class Trail {
public:
    Trail(uint64_t seed, double longestFrameSeconds);
    Trail(const Trail&) = delete;
    Trail& operator=(const Trail&) = delete;
    ~Trail();

    void Note(std::string action);

    // Once a frame.
    void Beat();

    // The longest time between two beats so far, in real seconds.
    double SlowestFrame() const { return _slowestFrame; }

    // The seed and the last actions, on one line.
    std::string Describe() const;

private:
    void Watch();

    const uint64_t _seed;
    const double _longestFrame;
    const SystemClock _realTime;
    std::deque<std::string> _actions;
    std::atomic<double> _lastBeat;
    double _slowestFrame = 0;

    mutable std::mutex _mutex;
    std::condition_variable _ended;
    bool _hasEnded = false;
    std::thread _watcher;
};

}  // namespace korvalen::drive
