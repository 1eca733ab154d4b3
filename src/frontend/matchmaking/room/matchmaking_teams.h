#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"

namespace korvalen {

class BitStream;
class RoomNetwork;

// The seating plan of a match room, which its master keeps and every member reads. A slot is empty, a bot's, or a
// player's by their number in the room, and may be reserved for a user. A slot index out of range changes nothing.
class MatchmakingTeams {
public:
    static constexpr int32_t kInvalidId = -1;
    static constexpr int32_t kBotId = -2;
    static constexpr const char* kPropertyKey = "MATCHMAKING_TEAMS";

    // How slots are dealt to the teams: in turn, or one team after the other.
    enum class TeamCreationStrategy : uint8_t { Alternating, Sequence };

    MatchmakingTeams(int playerCount, TeamCreationStrategy creationStrategy, int teamCount);

    friend bool operator==(const MatchmakingTeams&, const MatchmakingTeams&) = default;

    int PlayerCount() const { return static_cast<int>(_players.size()); }
    int TeamCount() const { return _teamCount; }
    int PlayerCountPerTeam() const { return PlayerCount() / _teamCount; }
    TeamCreationStrategy CreationStrategy() const { return _creationStrategy; }
    const std::vector<int32_t>& Players() const { return _players; }
    bool HasSlot(int playerIndex) const { return playerIndex >= 0 && playerIndex < PlayerCount(); }
    bool IsReserved(int playerIndex) const;

    int PlayerIndexToTeam(int playerIndex) const;
    int PlayerIndexToPosition(int playerIndex) const;

    // -1 when no slot holds the player, or is reserved for the user.
    int FindPlayerIndex(int32_t playerId) const;
    int FindPlayerIndex(std::string_view userId) const;

    // For a player without a slot, the team of slot -1: -1 when alternating, 0 in sequence.
    int GetTeam(int32_t playerId) const { return PlayerIndexToTeam(FindPlayerIndex(playerId)); }

    // Into the first empty slot, the team's first empty slot, or the slot reserved for the user. False if there is
    // none.
    bool AddPlayer(int32_t playerId);
    bool AddPlayer(int32_t playerId, int team);
    bool AddPlayer(int32_t playerId, std::string_view userId);
    void RemovePlayer(int32_t playerId) { RemoveBotAt(FindPlayerIndex(playerId)); }

    // False for a slot that is reserved for someone else.
    bool ReservePlayer(std::string_view userId, int playerIndex);
    void ClearReservedPlayer(int playerIndex);
    void ClearReservedPlayer(std::string_view userId) { ClearReservedPlayer(FindPlayerIndex(userId)); }

    // A bot takes no player's slot, but RemoveBotAt empties any.
    bool AddBotAt(int playerIndex);
    void RemoveBotAt(int playerIndex);

    // Bots count.
    int CountPlayersPerTeam(int team) const;
    int CountMaxPlayersPerTeam() const;

    // Brings every team up to the fullest. False when they were level already.
    bool FillTeamsWithBots();

    std::string ToString() const;

    void SetAsRoomProperties(RoomNetwork& network) const;

    // Nothing outside a room, and for a room without a sound table.
    static std::optional<MatchmakingTeams> GetFromRoomProperties(const RoomNetwork& network);

    void Serialize(BitStream& stream);
    Bytes ToByteArray() const;

    // Throws std::out_of_range for bytes that end early or describe no possible table.
    static MatchmakingTeams FromByteArray(ByteView bytes);

private:
    bool Seat(int32_t playerId, int playerIndex);
    bool IsSound() const;

    int32_t _teamCount;
    TeamCreationStrategy _creationStrategy;
    std::vector<int32_t> _players;
    std::vector<std::optional<std::string>> _reservedPlayers;
};

}  // namespace korvalen
