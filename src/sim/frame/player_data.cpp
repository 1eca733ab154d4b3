/*
 * Turns a player's message into a record, and writes the records of the seats to a stream or reads
 * them back. A message reaches FromMessage straight from a tick's inputs, or again from ReadEntry,
 * which decodes the stored message to check the configuration saved beside it.
 */
#include "sim/frame/player_data.h"

#include <algorithm>
#include <stdexcept>

#include "sim/config/encoding.h"

namespace korvalen::sim {
namespace {

// The seat, the actor number and the message's own length.
constexpr size_t kEntryOverhead = 11;

// Serves both reading and writing, so the order of the fields cannot differ between them.
void SerializeEntry(BitStream& stream, RuntimePlayerData& entry) {
    stream.Serialize(entry.ActorId, entry.Data, entry.Player);
}

void ReadEntry(BitStream& stream, PlayerDataMap& map) {
    uint32_t seat = 0;
    stream.Serialize(seat);
    RuntimePlayerData& entry = map.Seats.at(seat).emplace();
    SerializeEntry(stream, entry);

    const std::optional<RuntimePlayerData> received = RuntimePlayerData::FromMessage(entry.Data);
    if (!received || received->Player != entry.Player) {
        throw std::invalid_argument("a player's configuration is not the one that was sent");
    }
}

}  // namespace

std::optional<RuntimePlayerData> RuntimePlayerData::FromMessage(ByteView message) {
    // The lower bound keeps the split below valid. In a message of 20 bytes, the first 16 are the
    // configuration and the last 4 the actor number.
    if (message.size() < kActorIdSize || message.size() > kMaxMessageSize) return std::nullopt;
    try {
        return RuntimePlayerData{
            .ActorId = Decode<int32_t>(message.last(kActorIdSize)),
            .Data = {message.begin(), message.end()},
            .Player = RuntimePlayer::FromByteArray(message.first(message.size() - kActorIdSize)),
        };
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

size_t PlayerDataMap::MaxEncodedSize() const {
    // Starts with the count of entries. Messages of 20 and 30 bytes give 4 + (11 + 40) + (11 + 60)
    // = 126.
    size_t size = sizeof(uint32_t);
    for (const std::optional<RuntimePlayerData>& entry : Seats) {
        // The configuration is written twice: inside the message, and field by field.
        if (entry) size += kEntryOverhead + 2 * entry->Data.size();
    }
    return size;
}

void PlayerDataMap::Serialize(BitStream& stream) {
    const auto filled = std::ranges::count_if(Seats, [](const auto& entry) { return entry.has_value(); });
    const size_t count = stream.SerializeLength(filled, kEntryOverhead * 8);
    if (stream.IsReading()) {
        for (size_t entry = 0; entry < count; ++entry) ReadEntry(stream, *this);
        return;
    }
    // Ascending seats give equal maps equal bytes, which the cross-platform checksum needs. The
    // seat number is written because empty seats are skipped.
    for (uint32_t seat = 0; seat < Seats.size(); ++seat) {
        if (!Seats[seat]) continue;
        stream.Serialize(seat);
        SerializeEntry(stream, *Seats[seat]);
    }
}

}  // namespace korvalen::sim
