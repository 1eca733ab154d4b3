#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "base/bytes.h"
#include "lockstep/relay/controls.h"

// What a runner and the relay say to each other. A message is a byte for its kind and then its fields, and means the
// same whether it came reliably or in a datagram.
namespace korvalen::lockstep {

constexpr size_t kMaxPlayerDataSize = 8192;

// Runners report the checksum of every tick whose number this divides.
constexpr int kChecksumInterval = 30;

// Reliable. Asks for a seat, or for the same seat again, and for the match from its first tick.
struct JoinRequest {
    uint8_t seatCount = 0;
    uint8_t heldButtons = 0;
};

// Reliable.
struct LeaveRequest {};

// Reliable.
struct PlayerDataRequest {
    Bytes data;
};

// Reliable.
struct ChecksumReport {
    int32_t tick = 0;
    uint64_t checksum = 0;
};

// A datagram, about once a tick.
struct InputReport {
    static constexpr size_t kMaxInputs = 15;
    static constexpr size_t kMaxPresses = 63;

    uint32_t sentAtMs = 0;        // On the sender's clock.
    int32_t receivedThrough = 0;  // The sender has every confirmed tick up to this one,
    uint8_t missingTicks = 0;     // and lacks at least this many after it although it has seen later ones.
    int32_t newestTick = 0;
    std::vector<Controls> inputs;  // Of newestTick and the few before it, newest first.
    std::vector<Press> presses;    // Those not yet acknowledged, oldest first.
};

using PeerMessage = std::variant<JoinRequest, LeaveRequest, PlayerDataRequest, ChecksumReport, InputReport>;

// Reliable. The match is running, and has reached `tick`.
struct Welcome {
    uint8_t seat = 0;
    int32_t tick = 0;
};

// Reliable. The relay will send no more.
struct Refusal {
    enum class Reason : uint8_t { NoFreeSeat, HistoryGone };
    Reason reason = Reason::NoFreeSeat;
};

// Reliable. The data ends with the sender's actor number.
struct PlayerDataNotice {
    int32_t tick = 0;
    uint8_t seat = 0;
    Bytes data;
};

// Reliable. The checksums of a tick differ.
struct DesyncNotice {
    int32_t tick = 0;
    std::array<std::optional<uint64_t>, kMaxSeats> checksums;  // By seat, as far as they have been reported.
};

// Confirmed ticks: the newest few in a datagram every tick, missing ones in further datagrams, and history reliably.
struct TickUpdate {
    // The relay's clock when an InputReport arrived, less its sentAtMs. Each is given once.
    std::optional<int32_t> arrivalOffsetMs;
    std::optional<int32_t> newestPressTick;  // Acknowledges presses.
    Bytes packedTicks;
};

using RelayMessage = std::variant<Welcome, Refusal, PlayerDataNotice, DesyncNotice, TickUpdate>;

Bytes Encode(PeerMessage message);
Bytes Encode(RelayMessage message);

// Nothing for malformed bytes. Seats, ticks and sizes of what is returned are within their limits.
std::optional<PeerMessage> DecodePeerMessage(ByteView bytes);
std::optional<RelayMessage> DecodeRelayMessage(ByteView bytes);

// What the game is handed for a player's data.
Bytes WithActorNumber(Bytes playerData, int32_t actor);

}  // namespace korvalen::lockstep
