/*
 * Replays a stretch of the live match by running a second simulation from the recorded inputs.
 * StartReplay checks the request and turns seconds into a range of frames, and StartRange winds a
 * new runner to the first frame before giving it a context. Tick drives the running replays and
 * destroys those that reach their end frame. The live context must outlive this manager.
 */
#include "client/match/replay_manager.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "client/match/game_context.h"
#include "engine/scene/scene.h"
#include "sim/frame/frame.h"
#include "sim/run/runner.h"
#include "sim/settings/game_settings.h"

namespace korvalen {
namespace {

// Rounds down: at 60 ticks a second, 0.99 seconds are 59 ticks.
int TicksIn(float seconds) {
    return static_cast<int>(std::floor(lockstep::kTickRate * seconds));
}

// False when the recording runs out first.
bool AdvanceTo(sim::Runner& runner, int frame) {
    constexpr int kSpareSteps = 4;
    // The bound keeps a short recording from looping forever. From frame 40 to frame 100 it allows
    // 64 steps.
    for (int steps = frame - runner.VerifiedFrame().Number() + kSpareSteps; steps > 0; --steps) {
        if (runner.HasStarted() && runner.VerifiedFrame().Number() >= frame) return true;
        runner.Advance(1.0 / lockstep::kTickRate);
    }
    return runner.VerifiedFrame().Number() >= frame;
}

}  // namespace

ReplayManager::ReplayManager(GameContext& live)
    : _gameContext(live), _isRecording(live.Config().RecordingFlags != sim::RecordingFlags::None) {
    const sim::ReplaySettings& settings = live.Settings().Replay;
    if (_isRecording)
        live.Runner().StartRecordingSnapshots(settings.BufferSize, std::max(0, settings.SnapshotFrequency));
}

ReplayManager::~ReplayManager() = default;

bool ReplayManager::CanReplay(float length, float shift) const {
    // The same conditions that MayStart checks, without the logging and without asking whether an
    // id is in use.
    return _isRecording && _gameContext.Runner().HasRecordedInputs() &&
           _gameContext.Settings().Replay.BufferSize >= length + shift;
}

bool ReplayManager::MayStart(const std::string& id, float length, float shift) const {
    if (!_isRecording) {
        log::Warning("Replay manager not initialized! Ignoring...");
    } else if (IsReplayActive(id)) {
        log::Warning("Replay {} already running! Ignoring...", id);
    } else if (_gameContext.Settings().Replay.BufferSize < length + shift) {
        log::Warning("Recording buffer size is smaller than needed! Ignoring...");
    } else if (!_gameContext.Runner().HasRecordedInputs()) {
        log::Error("No inputs recorded.");
    } else {
        return true;
    }
    return false;
}

Handle<GameContext> ReplayManager::StartReplay(const std::string& id, float length, float shift, float speed) {
    if (!MayStart(id, length, shift)) return nullptr;

    const int verified = _gameContext.Runner().VerifiedFrame().Number();
    // At 60 ticks a second, a verified frame of 1000 with a length of 5 and a shift of 1 gives the
    // range 640 to 940.
    const int end = verified - TicksIn(shift);
    int start = end - TicksIn(length);
    // Clamping shortens the replay and leaves its end alone: a range of -60 to 240 plays 0 to 240.
    if (start < 0) log::Warning("Invalid start frame {}. Clamping to 0...", std::exchange(start, 0));
    // Catches a range with nothing in it, and a negative shift, which would end beyond what is
    // verified.
    if (start >= end || end > verified) {
        log::Error(
            "Calculated incorrect frame range for replay: <{}, {}>. Allowed range: <{}, {}>. Length: {}s, Shift: {}s",
            start, end, 0, verified, length, shift);
        return nullptr;
    }
    return StartRange(id, start, end, speed);
}

Handle<GameContext> ReplayManager::StartRange(const std::string& id, int start, int end, float speed) {
    Scene& scene = _gameContext.GetScene();
    auto runner = std::make_unique<sim::Runner>(_gameContext.CurrentFrame().Assets(), scene.GetClock(),
                                                _gameContext.Runner().ReplayParameters(id, start));
    runner->SetPlaybackSpeed(speed);
    // Done before a context exists, so the events on the way to the first frame reach no views or
    // sounds.
    if (!AdvanceTo(*runner, start)) {
        log::Error("Replay {} cannot reach its first frame.", id);
        return nullptr;
    }

    auto replay = std::make_unique<GameContext>(scene, _gameContext.Info(), std::move(runner));
    replay->EndFrame = end;
    log::Info("Replay {} started.", id);
    return *_replayContexts.emplace_back(std::move(replay));
}

void ReplayManager::Tick() {
    // Backwards, so that erasing an entry moves only those already ticked.
    for (size_t index = _replayContexts.size(); index-- > 0;) {
        GameContext& replay = *_replayContexts[index];
        replay.Tick();
        if (replay.Runner().VerifiedFrame().Number() < replay.EndFrame) continue;
        log::Info("Replay {} ended.", replay.Runner().Id());
        // Destroys the context, which is allowed here because its own Tick has returned.
        _replayContexts.erase(_replayContexts.begin() + static_cast<ptrdiff_t>(index));
    }
}

const GameContext* ReplayManager::Find(std::string_view id) const {
    for (const std::unique_ptr<GameContext>& replay : _replayContexts) {
        if (replay->Runner().Id() == id) return replay.get();
    }
    return nullptr;
}

void ReplayManager::StopReplay(const GameContext* replay) {
    // Compares addresses without following the pointer, so null or a replay that has ended is
    // simply not found.
    const auto entry = std::ranges::find(_replayContexts, replay, &std::unique_ptr<GameContext>::get);
    if (entry == _replayContexts.end()) return;
    log::Info("Replay {} stopped.", (*entry)->Runner().Id());
    _replayContexts.erase(entry);
}

void ReplayManager::StopAllReplays() {
    _replayContexts.clear();
}

}  // namespace korvalen
