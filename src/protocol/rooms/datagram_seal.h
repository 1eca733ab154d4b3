#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/bytes.h"

namespace korvalen::protocol {

// One player's way to one match. The server hands it out over TLS; only the id ever travels in the clear.
struct DatagramChannel {
    uint32_t id = 0;
    std::array<uint8_t, 32> key{};

    static DatagramChannel Random();

    void Describe(auto& fields) { fields(id, key); }
};

// One end of a channel: encrypts and authenticates what it sends, and accepts each of the other end's datagrams once.
//
// A datagram is the channel id and a counter, four little-endian bytes each, then the ChaCha20-Poly1305 ciphertext.
class DatagramSeal {
public:
    enum class End : uint8_t { Client, Server };

    static constexpr size_t kOverhead = 24;

    DatagramSeal(const DatagramChannel& channel, End end);

    // The channel that a datagram claims to be of.
    static std::optional<uint32_t> ChannelOf(ByteView datagram);

    // Both results last until the next call of the same function. Seal gives nothing once the counter has run out,
    // which takes years. Open gives nothing for a datagram that is altered, reflected, replayed or far out of order.
    ByteView Seal(ByteView payload);
    std::optional<ByteView> Open(ByteView datagram);

    // Whether nothing that was sealed later has been opened before the last opened datagram.
    bool OpenedNewest() const { return _openedNewest; }

private:
    bool IsFresh(uint32_t counter) const;
    void Remember(uint32_t counter);

    DatagramChannel _channel;
    End _end;
    uint32_t _lastSealed = 0;
    uint32_t _newestOpened = 0;
    // Bit n stands for the counter _newestOpened - n.
    uint64_t _opened = 1;
    bool _openedNewest = false;
    Bytes _sealed;
    Bytes _payload;
};

}  // namespace korvalen::protocol
