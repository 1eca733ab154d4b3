#pragma once

#include <optional>

#include "base/bytes.h"

namespace korvalen::lockstep {

// A runner's way to the relay of its match. The bytes are opaque to it. Used on the runner's thread only.
//
// A link that has lost its connection drops what it is given and receives nothing.
class PeerLink {
public:
    virtual ~PeerLink() = default;

    // Arrives once and in order. At most kMaxReliableSize bytes.
    virtual void SendReliable(ByteView message) = 0;

    // May be lost, repeated or overtaken. At most kMaxDatagramSize bytes. A runner sends these from its first tick on.
    virtual void SendDatagram(ByteView message) = 0;

    // The next message of either kind that has come from the relay. Never waits.
    virtual std::optional<Bytes> Receive() = 0;

    // When the message that Receive gave last reached this machine, in the seconds of the system clock, where the
    // link can tell.
    virtual std::optional<double> ArrivalOfLatest() const { return std::nullopt; }
};

// Neither a runner nor the relay ever sends more at once.
constexpr size_t kMaxReliableSize = 8448;
constexpr size_t kMaxDatagramSize = 1100;

}  // namespace korvalen::lockstep
