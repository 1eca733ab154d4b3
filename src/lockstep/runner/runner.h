#pragma once

#include <memory>
#include <span>

#include "lockstep/runner/game_mode.h"
#include "lockstep/runner/timeline.h"

namespace korvalen {
class Clock;
}

namespace korvalen::lockstep {

class Driver;
class PeerLink;

struct RunnerSettings {
    GameMode mode = GameMode::Local;
    int seatCount = 1;
    RecorderSettings recording;

    // A serialized frame to start from, and its number. Without one the game is set up on frame 0.
    ByteView frameData;
    int32_t initialFrame = 0;

    // For Multiplayer: the way to the relay, which outlives the runner, and which bits of an input's last byte are
    // buttons that are held rather than pressed.
    PeerLink* link = nullptr;
    uint8_t heldButtons = 0;

    // For Replay.
    std::shared_ptr<const InputRecording> replayInputs;
};

// Advances one deterministic game in time. It belongs to one thread, and its frames stay at their addresses.
//
// The verified frame has run on confirmed inputs only and is the same on every peer. The predicted frame is the present
// as the player sees it. Outside Multiplayer they are one and the same.
class Runner {
public:
    // Takes a blank frame of the game. Throws a std::exception for bad settings or frame data.
    Runner(std::unique_ptr<FrameBase> frame, const RunnerSettings& settings, const Clock& clock,
           RunnerListener& listener);
    ~Runner();

    // Advances by the time that has passed on the clock since the last Tick.
    void Tick();

    // Advances by the given time, whatever the clock and the playback speed say. Like Tick, it does nothing when called
    // from the listener.
    void Advance(double seconds);

    // Gives up the seat. The frames can still be read.
    void Shutdown();

    // 1 is real time. Multiplayer keeps the relay's pace regardless.
    void SetPlaybackSpeed(double speed) { _playbackSpeed = speed; }

    GameMode Mode() const { return _mode; }
    bool HasStarted() const { return _timeline.HasStarted(); }

    // The time of the newest tick that the relay is known to have confirmed, in seconds; 0 until there is one.
    double ServerTime() const;

    // In Multiplayer none until the game has started, and then one.
    std::span<const int> LocalSeats() const;
    bool IsLocal(int seat) const;

    // Reaches every peer with one coming tick. Throws std::invalid_argument if the seat is not local or there is too
    // much.
    void SendPlayerData(int seat, Bytes data);

    const FrameBase& Verified() const { return _timeline.Verified(); }
    const FrameBase& Predicted() const;

    // The predicted frame, except that during an event it is the frame that raised it: a handler sees what it is told.
    const FrameBase& Current() const;

    // Views draw the frame before the predicted one, blended towards the predicted by this fraction, from 0 to 1.
    const FrameBase& Previous() const;
    double InterpolationFraction() const;

    Recorder& Recording() { return _timeline.Recording(); }
    const Recorder& Recording() const { return _timeline.Recording(); }

private:
    GameMode _mode;
    const Clock& _clock;
    Timeline _timeline;
    std::unique_ptr<Driver> _driver;
    double _lastTickAt;
    double _playbackSpeed = 1;
    bool _isAdvancing = false;
    bool _isShutDown = false;
};

}  // namespace korvalen::lockstep
