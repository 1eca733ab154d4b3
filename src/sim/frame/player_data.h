#pragma once

#include <array>
#include <optional>

#include "lockstep/runner/tick_inputs.h"
#include "sim/config/runtime_player.h"

namespace korvalen::sim {

// The configuration that a player has sent during the match.
struct RuntimePlayerData {
    static constexpr size_t kActorIdSize = 4;
    static constexpr size_t kMaxMessageSize = RuntimePlayer::kMaxEncodedSize + kActorIdSize;

    int32_t ActorId = 0;  // of the sender in the room
    Bytes Data;           // the message as it was received
    RuntimePlayer Player;

    // Takes an encoded RuntimePlayer followed by the actor number; nothing for any other bytes.
    static std::optional<RuntimePlayerData> FromMessage(ByteView message);
};

// What each seat has sent. Frames share one map, and replace it rather than change it.
struct PlayerDataMap {
    std::array<std::optional<RuntimePlayerData>, lockstep::kMaxSeats> Seats;

    // Enough for what the map holds, however large a legal message is.
    size_t MaxEncodedSize() const;

    // Reading expects an empty map, and throws for what no match could have received.
    void Serialize(BitStream& stream);
};

}  // namespace korvalen::sim
