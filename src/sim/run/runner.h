#pragma once

#include <span>

#include "base/event.h"
#include "lockstep/runner/runner.h"
#include "sim/frame/events.h"
#include "sim/run/start_parameters.h"

namespace korvalen::sim {

class Frame;

// One running match or replay: the lock-step runner in this game's own types. lockstep::Runner describes the
// operations that they share.
//
// Everything is raised from inside Tick or Advance. A handler may shut the runner down but must not destroy it.
class Runner final : private lockstep::RunnerListener {
public:
    // The frames can be read at once. Throws a std::exception, saying why, if the parameters make no playable match.
    Runner(const lockstep::AssetDatabase& assets, const Clock& clock, StartParameters parameters);
    ~Runner() override;

    // Once: on the first tick, or in Multiplayer when the relay has given us a seat. A rejoiner has yet to catch up.
    Event<> GameStarted;

    Event<const AnyEvent&> EventRaised;
    Event<const Frame&> FrameVerified;

    // A rollback has changed the tick that was last shown: first as it was, then as it is. A view adds the difference
    // to an offset that it lets fade, and so never jumps.
    Event<const Frame&, const Frame&> PredictionCorrected;

    // Both are also logged. After a refusal by the relay the runner does not advance.
    Event<const lockstep::DesyncReport&> Desynced;
    Event<> Refused;

    // For example Subscribe<EventScored>(lifetime, [](const EventScored& goal) { ... }).
    template <class Kind, class Handler>
    void Subscribe(const Lifetime& owner, Handler handler) {
        EventRaised.Subscribe(owner, [handler](const AnyEvent& event) {
            if (const Kind* match = std::get_if<Kind>(&event)) handler(*match);
        });
    }

    void Tick() { _core.Tick(); }
    void Advance(double seconds) { _core.Advance(seconds); }
    void Shutdown() { _core.Shutdown(); }
    void SetPlaybackSpeed(double speed) { _core.SetPlaybackSpeed(speed); }

    const std::string& Id() const { return _id; }
    GameMode Mode() const { return _core.Mode(); }
    const RuntimeConfig& Config() const;
    bool HasStarted() const { return _core.HasStarted(); }

    // In seconds. A rejoiner has caught up once the server time is above 0 and the verified time has reached it.
    double ServerTime() const { return _core.ServerTime(); }
    double VerifiedTime() const;

    // Every player in Local, one in Multiplayer once the game has started, and none in Replay.
    std::span<const int> LocalPlayers() const { return _core.LocalSeats(); }
    bool IsLocal(PlayerRef player) const { return _core.IsLocal(player.Seat()); }
    void SendPlayerData(PlayerRef localPlayer, const RuntimePlayer& data);

    // What views and screens read. During an event it is the frame that raised the event, otherwise the predicted one.
    const Frame& CurrentFrame() const;
    const Frame& PredictedFrame() const;
    const Frame& VerifiedFrame() const;

    // Views draw the previous frame blended towards the predicted one by this fraction, from 0 to 1.
    const Frame& PreviousFrame() const;
    double InterpolationFraction() const { return _core.InterpolationFraction(); }

    // Inputs are recorded from the start if the configuration's RecordingFlags say so.
    bool HasRecordedInputs() const { return _core.Recording().Inputs() != nullptr; }
    void StartRecordingSnapshots(double bufferSeconds, int snapshotsPerSecond);

    // Starts a replay of the recorded inputs at the nearest snapshot at or before `frame`. Advance it to get there.
    StartParameters ReplayParameters(std::string runnerId, int32_t frame) const;

private:
    void OnGameStarted() override { GameStarted.Raise(); }
    lockstep::InputBytes PollInput(int seat) override;
    void OnEvent(const lockstep::FrameBase& frame, size_t index) override;
    void OnVerified(const lockstep::FrameBase& frame) override;
    void OnCorrected(const lockstep::FrameBase& mispredicted, const lockstep::FrameBase& corrected) override;
    void OnDesync(const lockstep::DesyncReport& report) override { Desynced.Raise(report); }
    void OnRefused() override { Refused.Raise(); }

    std::string _id;
    std::function<Input(int)> _pollInput;
    lockstep::Runner _core;
};

}  // namespace korvalen::sim
