/*
 * Wraps the lock-step core in the game's own types. On the way in, the start parameters become a
 * first Frame and the core's settings. On the way out, the core calls this object as its listener,
 * and each callback casts the base frame back to Frame and raises the matching event. The
 * accessors read the core's frames through the same cast and keep no copies.
 */
#include "sim/run/runner.h"

#include "sim/frame/frame.h"

namespace korvalen::sim {
namespace {

// The cast is unchecked. It rests on StartCore having started the core with a Frame.
const Frame& AsFrame(const lockstep::FrameBase& frame) {
    return static_cast<const Frame&>(frame);
}

// The flags are bits that combine, so Input and Checksums can both be on.
bool Records(const RuntimeConfig& config, RecordingFlags flag) {
    return (static_cast<int32_t>(config.RecordingFlags) & static_cast<int32_t>(flag)) != 0;
}

lockstep::RunnerSettings MakeSettings(const StartParameters& parameters, int playerCount) {
    // heldButtons is the last byte of an Input with only Nitro pressed. This relies on ToBytes
    // putting the buttons last, so a change to that layout must be carried over here.
    lockstep::RunnerSettings settings{.mode = parameters.gameMode,
                                      .seatCount = playerCount,
                                      .frameData = parameters.frameData,
                                      .initialFrame = parameters.initialFrame,
                                      .link = parameters.link,
                                      .heldButtons = Input{.Nitro = true}.ToBytes().back(),
                                      .replayInputs = parameters.replayInputs};
    // A replay leaves the recording settings at their defaults, whatever its configuration says.
    if (parameters.gameMode != GameMode::Replay) {
        settings.recording = {Records(parameters.runtimeConfig, RecordingFlags::Input),
                              Records(parameters.runtimeConfig, RecordingFlags::Checksums)};
    }
    return settings;
}

lockstep::Runner StartCore(const AssetDatabase& assets, const Clock& clock, const StartParameters& parameters,
                           lockstep::RunnerListener& listener) {
    auto frame = std::make_unique<Frame>(assets, parameters.runtimeConfig);
    // The player count has to be read here, since the next statement moves the frame into the
    // core.
    const lockstep::RunnerSettings settings = MakeSettings(parameters, frame->PlayerCount());
    return {std::move(frame), settings, clock, listener};
}

}  // namespace

// The ID and the input callback are moved out before StartCore reads the parameters, so StartCore
// must not use those two. The core is the last member: the events and the callback already exist
// when it receives this object as its listener.
Runner::Runner(const AssetDatabase& assets, const Clock& clock, StartParameters parameters)
    : _id(std::move(parameters.runnerId)),
      _pollInput(std::move(parameters.pollInput)),
      _core(StartCore(assets, clock, parameters, *this)) {}

Runner::~Runner() = default;

// Read from the verified frame, which carries the configuration, so the runner stores none itself.
const RuntimeConfig& Runner::Config() const {
    return VerifiedFrame().RuntimeConfig();
}

double Runner::VerifiedTime() const {
    // The cast keeps the fraction, which integer division would drop: at 60 ticks a second, say,
    // frame 90 is 1.5.
    return static_cast<double>(VerifiedFrame().Number()) / lockstep::kTickRate;
}

void Runner::SendPlayerData(PlayerRef localPlayer, const RuntimePlayer& data) {
    _core.SendPlayerData(localPlayer.Seat(), RuntimePlayer::ToByteArray(data));
}

const Frame& Runner::CurrentFrame() const {
    return AsFrame(_core.Current());
}

const Frame& Runner::PredictedFrame() const {
    return AsFrame(_core.Predicted());
}

const Frame& Runner::VerifiedFrame() const {
    return AsFrame(_core.Verified());
}

const Frame& Runner::PreviousFrame() const {
    return AsFrame(_core.Previous());
}

void Runner::StartRecordingSnapshots(double bufferSeconds, int snapshotsPerSecond) {
    _core.Recording().StartSnapshots(bufferSeconds, snapshotsPerSecond);
}

StartParameters Runner::ReplayParameters(std::string runnerId, int32_t frame) const {
    // Data and number must come from the same snapshot, and that number can be lower than the
    // frame asked for. With snapshots at 100 and 200, a request for 150 starts at 100 and leaves
    // 50 ticks to advance.
    const lockstep::FrameBase& snapshot = _core.Recording().SnapshotFor(frame);
    return {.runnerId = std::move(runnerId),
            .gameMode = GameMode::Replay,
            .runtimeConfig = Config(),
            .replayInputs = _core.Recording().Inputs(),
            .frameData = snapshot.Serialize(),
            .initialFrame = snapshot.Number()};
}

lockstep::InputBytes Runner::PollInput(int seat) {
    // Without a callback the bytes are all zero.
    return _pollInput ? _pollInput(seat).ToBytes() : lockstep::InputBytes{};
}

void Runner::OnEvent(const lockstep::FrameBase& frame, size_t index) {
    // The core passes on only an index; the frame's own list turns it into the typed event.
    EventRaised.Raise(AsFrame(frame).Events().At(index));
}

void Runner::OnVerified(const lockstep::FrameBase& frame) {
    FrameVerified.Raise(AsFrame(frame));
}

void Runner::OnCorrected(const lockstep::FrameBase& mispredicted, const lockstep::FrameBase& corrected) {
    PredictionCorrected.Raise(AsFrame(mispredicted), AsFrame(corrected));
}

}  // namespace korvalen::sim
