#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/bytes.h"
#include "lockstep/runner/tick_inputs.h"

namespace korvalen::lockstep {

// What the runner needs to know of an event in order to deliver it once.
struct EventKey {
    int32_t id = 0;
    bool isSynced = false;  // Delivered only from a verified frame.
    uint64_t hash = 0;      // Of the event's fields.

    bool operator==(const EventKey&) const = default;
};

// The whole state of a game at one tick, as the runner sees it. The game derives its frame from this, and the runner
// knows no more of the game.
//
// A new frame has the number 0. Simulating tick n on frame n - 1 turns it into frame n.
class FrameBase {
public:
    virtual ~FrameBase() = default;

    // The runner keeps these two. They are not serialized, and the rules must not depend on IsVerified.
    int32_t Number() const { return _number; }
    bool IsVerified() const { return _isVerified; }
    void SetTick(int32_t number, bool isVerified) {
        _number = number;
        _isVerified = isVerified;
    }

    // An independent frame of the same match with the same number and state, and no events.
    virtual std::unique_ptr<FrameBase> Clone() const = 0;

    // Takes the state, but not the events, of a frame of the same match. Allocates nothing.
    virtual void CopyFrom(const FrameBase& other) = 0;

    // Takes the other's number as well.
    void Become(const FrameBase& other) {
        CopyFrom(other);
        SetTick(other.Number(), other.IsVerified());
    }

    // Sets the match up on frame 0. Not called on a frame that is restored from a snapshot.
    virtual void Start() = 0;

    // Runs the tick Number(). Allocates nothing unless player data is attached.
    virtual void Simulate(const TickInputs& inputs) = 0;

    // The events raised since the last Reset; index 0 is the newest. The runner resets after each delivery.
    virtual size_t EventCount() const = 0;
    virtual EventKey EventKeyAt(size_t index) const = 0;
    virtual void Reset() = 0;

    virtual Bytes Serialize() const = 0;

    // Throws a std::exception for bytes that are not a valid frame of this match.
    virtual void Deserialize(ByteView bytes) = 0;

    virtual uint64_t CalculateChecksum() const = 0;

    // The state as text, for a desync report.
    virtual std::string DumpFrame() const = 0;

protected:
    FrameBase() = default;
    FrameBase(const FrameBase&) = default;
    FrameBase& operator=(const FrameBase&) = default;

private:
    int32_t _number = 0;
    bool _isVerified = true;
};

}  // namespace korvalen::lockstep
