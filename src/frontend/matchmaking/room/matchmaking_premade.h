#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"
#include "platform/rooms/room_types.h"

namespace korvalen {

class BitStream;

// A party on its way into a match, as its master announces it to the party's room. The default one means no party.
struct MatchmakingPremade {
    bool IsActive = false;
    std::string MasterClientId;
    std::vector<std::string> ExpectedPlayers;  // the members but for the master
    std::string GameplaySettings;
    int32_t PlayerCount = 0;  // to a team
    korvalen::Region Region = korvalen::Region::Eu;

    friend bool operator==(const MatchmakingPremade&, const MatchmakingPremade&) = default;

    bool IsMasterClient(std::string_view userId) const { return IsActive && userId == MasterClientId; }
    bool IsGuestClient(std::string_view userId) const { return IsActive && userId != MasterClientId; }

    void Serialize(BitStream& stream);
    Bytes ToByteArray() const;

    // Throws std::out_of_range for bytes that end early or name no region.
    static MatchmakingPremade FromByteArray(ByteView bytes);
};

}  // namespace korvalen
