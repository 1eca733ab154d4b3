/*
 * Supplies the game and the player that the runner tests share. ToyFrame folds each input into a
 * digest, so a lost, doubled or reordered one shows in the checksum. ToyPlayer owns a runner,
 * answers its polls from the controls field and logs its callbacks for the tests to read.
 */
#pragma once

#include <utility>
#include <vector>

#include "base/bit_stream.h"
#include "lockstep/relay/controls.h"
#include "lockstep/runner/runner.h"

namespace korvalen::lockstep {

constexpr uint8_t kFireButton = 1;
constexpr uint8_t kBoostButton = 2;  // Held.

// The least game that shows the runner's faults: its state is a digest of everything that it was ever given. Firing
// raises two equal unsynced events and then a synced one, each with the seat as its hash.
class ToyFrame final : public FrameBase {
public:
    struct State {
        uint64_t digest = 0;
        std::array<int32_t, kMaxSeats> shots{};
        std::array<int32_t, kMaxSeats> dataSizes{};
        SeatInputs inputs{};
    };
    State state;

    // Requires a ToyFrame; the cast isn't checked.
    static const State& StateOf(const FrameBase& frame) { return static_cast<const ToyFrame&>(frame).state; }

    std::unique_ptr<FrameBase> Clone() const override { return std::make_unique<ToyFrame>(*this); }
    // Leaves the events of this frame as they are, whereas Clone copies them as well.
    void CopyFrom(const FrameBase& other) override { state = StateOf(other); }
    void Start() override { state.digest = 1; }

    void Simulate(const TickInputs& inputs) override {
        // Kept outside the digest, for tests that look at the latest input and flags.
        state.inputs = inputs.seats;
        for (int seat = 0; seat < kMaxSeats; ++seat) {
            const SeatInput& input = inputs.seats[seat];
            for (const uint8_t byte : input.bytes) Digest(byte);
            for (const uint8_t byte : inputs.playerData[seat]) Digest(byte);
            // Only this flag is digested. Whether an input was repeated doesn't change the
            // checksum.
            Digest(HasFlag(input.flags, InputFlags::PlayerNotPresent));
            state.dataSizes[seat] += static_cast<int32_t>(inputs.playerData[seat].size());
            // The buttons are in the last byte of an input.
            if (input.bytes.back() & kFireButton) Fire(seat);
        }
    }

    size_t EventCount() const override { return _events.size(); }
    // Counts from the newest: of three events, index 0 is the third one raised.
    EventKey EventKeyAt(size_t index) const override { return _events[_events.size() - 1 - index]; }
    void Reset() override { _events.clear(); }

    Bytes Serialize() const override {
        // Holds the digest alone, which is all that the checksum needs. The shots and data sizes
        // of a frame restored from these bytes aren't those of the original.
        Bytes bytes(sizeof state.digest);
        BitStream::Writing(bytes).WriteBits(state.digest, 64);
        return bytes;
    }
    void Deserialize(ByteView bytes) override { BitStream::Reading(bytes).Serialize(state.digest); }
    uint64_t CalculateChecksum() const override { return state.digest; }
    std::string DumpFrame() const override { return "toy frame " + std::to_string(Number()); }

private:
    // The multiplier is odd, so the step is one to one in 64 bits: digests that differ stay
    // different for as long as they are given the same values.
    void Digest(uint64_t value) { state.digest = (state.digest ^ value) * 0x100000001b3; }

    void Fire(int seat) {
        ++state.shots[seat];
        const auto hash = static_cast<uint64_t>(seat);
        _events.insert(_events.end(), {{0, false, hash}, {0, false, hash}, {1, true, hash}});
    }

    std::vector<EventKey> _events;
};

// Plays a toy game with the controls that it is given, and notes what it hears.
class ToyPlayer final : public RunnerListener {
public:
    ToyPlayer(const RunnerSettings& settings, const Clock& clock)
        : runner(std::make_unique<ToyFrame>(), settings, clock, *this) {}

    const ToyFrame::State& Verified() const { return ToyFrame::StateOf(runner.Verified()); }
    const ToyFrame::State& Predicted() const { return ToyFrame::StateOf(runner.Predicted()); }

    struct HeardEvent {
        int32_t tick;
        EventKey key;
        bool operator==(const HeardEvent&) const = default;
    };

    Controls controls;  // A press is let go once it is polled.
    int starts = 0;
    int corrections = 0;
    bool isRefused = false;
    std::vector<HeardEvent> events;
    std::vector<DesyncReport> desyncs;
    std::vector<uint64_t> checksums;  // Of each verified tick.
    // Declared last, since it gets this player as its listener and the callbacks write to the
    // fields above, which must exist before it and outlive it.
    Runner runner;

private:
    void OnGameStarted() override {
        ++starts;
        // Calls back into the runner in the middle of its own Tick, which it has to withstand.
        runner.Tick();
    }
    // Returns the controls as they are and leaves the stick and the held button for the next poll:
    // {5, 6, 3} is followed by {5, 6, 2}. A press therefore lasts for one poll.
    InputBytes PollInput(int) override { return std::exchange(controls, controls.Repeated(kBoostButton)).ToBytes(); }
    void OnEvent(const FrameBase& frame, size_t index) override {
        // Notes the runner's current tick, which need not be that of the frame that raised the
        // event.
        events.push_back({runner.Current().Number(), frame.EventKeyAt(index)});
    }
    void OnVerified(const FrameBase& frame) override { checksums.push_back(frame.CalculateChecksum()); }
    void OnCorrected(const FrameBase& mispredicted, const FrameBase& corrected) override {
        // Adds one only if the checksums differ, so a correction that changes nothing isn't
        // counted.
        corrections += mispredicted.CalculateChecksum() != corrected.CalculateChecksum();
    }
    void OnDesync(const DesyncReport& report) override { desyncs.push_back(report); }
    void OnRefused() override { isRefused = true; }
};

}  // namespace korvalen::lockstep
