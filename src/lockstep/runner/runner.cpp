/*
 * Builds a game from its settings and advances it through the driver that its mode calls for. The
 * timeline holds the verified frame, the driver decides which ticks run, and the runner adds the
 * clock, the playback speed and the checks on arguments. Members are built in order of
 * declaration: the timeline must exist before the driver, which keeps a reference to it.
 */
#include "lockstep/runner/runner.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/clock.h"
#include "lockstep/runner/network/network_driver.h"
#include "lockstep/runner/offline/local_driver.h"
#include "lockstep/runner/offline/replay_driver.h"

namespace korvalen::lockstep {
namespace {

// An offline game that was held up, as in the background, goes on where it stopped.
constexpr double kLongestOfflineStepSeconds = 0.25;

void Require(bool isValid, const char* complaint) {
    if (!isValid) throw std::invalid_argument(complaint);
}

std::unique_ptr<FrameBase> Initialize(std::unique_ptr<FrameBase> frame, const RunnerSettings& settings) {
    Require(settings.seatCount >= 1 && settings.seatCount <= kMaxSeats, "A runner needs one to six seats");
    if (settings.frameData.empty()) {
        Require(settings.initialFrame == 0, "A runner needs frame data to start after frame 0");
        frame->Start();
    } else {
        Require(settings.initialFrame >= 0 && settings.initialFrame < kLastTick, "No such initial frame");
        frame->Deserialize(settings.frameData);
        frame->SetTick(settings.initialFrame, true);
    }
    return frame;
}

std::unique_ptr<Driver> CreateDriver(Timeline& timeline, const RunnerSettings& settings) {
    if (settings.mode == GameMode::Local) return std::make_unique<LocalDriver>(timeline, settings.seatCount);
    if (settings.mode == GameMode::Replay) return std::make_unique<ReplayDriver>(timeline, settings.replayInputs);

    // Reached for Multiplayer. The replay driver checks its own recording, so only the link is
    // checked here.
    Require(settings.link != nullptr, "A multiplayer runner needs a link");
    return std::make_unique<NetworkDriver>(timeline, *settings.link, settings.seatCount, settings.heldButtons);
}

}  // namespace

Runner::Runner(std::unique_ptr<FrameBase> frame, const RunnerSettings& settings, const Clock& clock,
               RunnerListener& listener)
    : _mode(settings.mode),
      _clock(clock),
      _timeline(Initialize(std::move(frame), settings), listener, settings.recording),
      _driver(CreateDriver(_timeline, settings)),
      _lastTickAt(clock.Seconds()) {}

// Defined here because the header only declares Driver, and destroying the pointer needs the whole
// type.
Runner::~Runner() = default;

void Runner::Tick() {
    // Returns before _lastTickAt is touched, so a call from the listener does not swallow time.
    if (_isAdvancing) return;
    const double now = _clock.Seconds();
    const double elapsed = now - std::exchange(_lastTickAt, now);
    // Offline the step is cut before the speed applies: 3 seconds at speed 2 advance the game by
    // 0.5. Multiplayer takes the whole time, as the relay has not waited.
    Advance(_mode == GameMode::Multiplayer ? elapsed : std::min(elapsed, kLongestOfflineStepSeconds) * _playbackSpeed);
}

void Runner::Advance(double seconds) {
    if (_isAdvancing || _isShutDown) return;
    _isAdvancing = true;
    // Negative time, as from a negative playback speed, counts as none.
    _driver->Advance(std::max(0.0, seconds));
    _isAdvancing = false;
}

void Runner::Shutdown() {
    // The flag is set first, so a second call does not send another leave request.
    if (std::exchange(_isShutDown, true)) return;
    _timeline.Silence();
    _driver->Leave();
}

double Runner::ServerTime() const {
    return _driver->ServerTime();
}

std::span<const int> Runner::LocalSeats() const {
    return _driver->LocalSeats();
}

bool Runner::IsLocal(int seat) const {
    return std::ranges::count(LocalSeats(), seat) > 0;
}

void Runner::SendPlayerData(int seat, Bytes data) {
    // In Multiplayer this also throws before the relay has given a seat, since LocalSeats is empty
    // until then.
    Require(IsLocal(seat), "Player data can be sent only for a local seat");
    Require(data.size() <= kMaxPlayerDataSize, "The player data is too large");
    _driver->SendPlayerData(seat, std::move(data));
}

const FrameBase& Runner::Predicted() const {
    return _driver->Predicted();
}

const FrameBase& Runner::Current() const {
    return _timeline.RaisingFrame() ? *_timeline.RaisingFrame() : Predicted();
}

const FrameBase& Runner::Previous() const {
    return _driver->Previous();
}

double Runner::InterpolationFraction() const {
    return _driver->InterpolationFraction();
}

}  // namespace korvalen::lockstep
