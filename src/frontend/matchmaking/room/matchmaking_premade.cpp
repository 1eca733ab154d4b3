/*
 * Packs a party announcement into bytes for a room property and reads it back, with one Serialize
 * routine for both directions so that the field order cannot diverge.
 */
#include "frontend/matchmaking/room/matchmaking_premade.h"

#include <array>
#include <stdexcept>

#include "base/bit_stream.h"

namespace korvalen {

void MatchmakingPremade::Serialize(BitStream& stream) {
    stream.Serialize(IsActive, MasterClientId);
    // When writing, the length is the present size and the resize changes nothing. When reading,
    // it makes room for the IDs that follow.
    ExpectedPlayers.resize(stream.SerializeLength(ExpectedPlayers.size(), 1));
    for (std::string& userId : ExpectedPlayers) stream.Serialize(userId);
    stream.Serialize(GameplaySettings, PlayerCount, Region);
}

Bytes MatchmakingPremade::ToByteArray() const {
    std::array<uint8_t, 1024> buffer{};
    BitStream stream = BitStream::Writing(buffer);
    // Serialize can also fill the record, so it is not const and works on a copy here.
    MatchmakingPremade(*this).Serialize(stream);
    return stream.ToBytes();
}

MatchmakingPremade MatchmakingPremade::FromByteArray(ByteView bytes) {
    BitStream stream = BitStream::Reading(bytes);
    MatchmakingPremade premade;
    premade.Serialize(stream);
    // A number that does not survive the conversion unchanged names no known region.
    // DecodeProperty turns the exception into an absent value.
    if (protocol::RegionFromNumber(static_cast<int32_t>(premade.Region)) != premade.Region) {
        throw std::out_of_range("a party's region is unknown");
    }
    return premade;
}

}  // namespace korvalen
