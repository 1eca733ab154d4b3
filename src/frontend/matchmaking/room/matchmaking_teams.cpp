/*
 * Keeps two parallel lists, one of slot occupants and one of reservations, and works out team and
 * position from the slot index alone. Changes stay local until SetAsRoomProperties publishes the
 * whole table, which members read back through GetFromRoomProperties. Bytes from a peer are
 * accepted only if IsSound holds, since the index arithmetic divides by the team count and the
 * slots per team.
 */
#include "frontend/matchmaking/room/matchmaking_teams.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/bit_stream.h"
#include "frontend/matchmaking/room/room_properties.h"
#include "platform/rooms/room_network.h"

namespace korvalen {
namespace {

constexpr size_t kBufferSizePerSlot = 128;

int IndexOf(const auto& list, const auto& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

MatchmakingTeams::MatchmakingTeams(int playerCount, TeamCreationStrategy creationStrategy, int teamCount)
    : _teamCount(teamCount),
      _creationStrategy(creationStrategy),
      _players(playerCount, kInvalidId),
      _reservedPlayers(playerCount) {}

bool MatchmakingTeams::IsReserved(int playerIndex) const {
    // An empty user ID counts as no reservation, the same as an absent one.
    return HasSlot(playerIndex) && !_reservedPlayers[playerIndex].value_or("").empty();
}

// With six slots and two teams, slot 4 is team 4 % 2 = 0, position 4 / 2 = 2 when alternating, but
// team 4 / 3 = 1, position 4 % 3 = 1 in sequence.
int MatchmakingTeams::PlayerIndexToTeam(int playerIndex) const {
    if (_creationStrategy == TeamCreationStrategy::Alternating) return playerIndex % _teamCount;
    return playerIndex / PlayerCountPerTeam();
}

int MatchmakingTeams::PlayerIndexToPosition(int playerIndex) const {
    if (_creationStrategy == TeamCreationStrategy::Alternating) return playerIndex / _teamCount;
    return playerIndex % PlayerCountPerTeam();
}

int MatchmakingTeams::FindPlayerIndex(int32_t playerId) const {
    return IndexOf(_players, playerId);
}

int MatchmakingTeams::FindPlayerIndex(std::string_view userId) const {
    // An empty ID must not match a slot whose reservation is an empty string.
    return userId.empty() ? -1 : IndexOf(_reservedPlayers, userId);
}

// Replaces whoever holds the slot and uses up its reservation. The callers pass on the -1 of a
// failed search, which is refused here.
bool MatchmakingTeams::Seat(int32_t playerId, int playerIndex) {
    if (!HasSlot(playerIndex)) return false;
    _players[playerIndex] = playerId;
    ClearReservedPlayer(playerIndex);
    return true;
}

bool MatchmakingTeams::AddPlayer(int32_t playerId) {
    // A player who already has a slot keeps it and counts as added. Otherwise, searching for
    // kInvalidId finds the first empty slot, reserved or not.
    return HasSlot(FindPlayerIndex(playerId)) || Seat(playerId, FindPlayerIndex(kInvalidId));
}

bool MatchmakingTeams::AddPlayer(int32_t playerId, std::string_view userId) {
    return Seat(playerId, FindPlayerIndex(userId));
}

bool MatchmakingTeams::AddPlayer(int32_t playerId, int team) {
    for (int index = 0; index < PlayerCount(); ++index) {
        // Unlike the other overloads, this one neither looks for an existing seat nor touches the
        // reservation. FillTeamsWithBots relies on the former, because all bots share one ID.
        if (PlayerIndexToTeam(index) != team || _players[index] != kInvalidId) continue;
        _players[index] = playerId;
        return true;
    }
    return false;
}

bool MatchmakingTeams::ReservePlayer(std::string_view userId, int playerIndex) {
    // Reserving again for the same user succeeds. Whether the slot is occupied plays no part.
    if (!HasSlot(playerIndex) || (IsReserved(playerIndex) && _reservedPlayers[playerIndex] != userId)) return false;
    _reservedPlayers[playerIndex] = userId;
    return true;
}

void MatchmakingTeams::ClearReservedPlayer(int playerIndex) {
    if (HasSlot(playerIndex)) _reservedPlayers[playerIndex].reset();
}

bool MatchmakingTeams::AddBotAt(int playerIndex) {
    // Player numbers start at 0, while empty and bot are negative. A slot that already holds a bot
    // therefore succeeds too.
    if (!HasSlot(playerIndex) || _players[playerIndex] >= 0) return false;
    _players[playerIndex] = kBotId;
    return true;
}

void MatchmakingTeams::RemoveBotAt(int playerIndex) {
    if (HasSlot(playerIndex)) _players[playerIndex] = kInvalidId;
}

int MatchmakingTeams::CountPlayersPerTeam(int team) const {
    int count = 0;
    for (int index = 0; index < PlayerCount(); ++index) {
        if (PlayerIndexToTeam(index) == team && _players[index] != kInvalidId) ++count;
    }
    return count;
}

int MatchmakingTeams::CountMaxPlayersPerTeam() const {
    int most = 0;
    for (int team = 0; team < _teamCount; ++team) most = std::max(most, CountPlayersPerTeam(team));
    return most;
}

bool MatchmakingTeams::FillTeamsWithBots() {
    // Taken once, before any bot is added. With teams of 3 and 1 the target is 3, so the second
    // team gets two bots and the first none. No team grows past the target, so it stays valid
    // throughout.
    const int target = CountMaxPlayersPerTeam();
    bool hasAddedBot = false;
    for (int team = 0; team < _teamCount; ++team) {
        for (int count = CountPlayersPerTeam(team); count < target; ++count) hasAddedBot |= AddPlayer(kBotId, team);
    }
    return hasAddedBot;
}

std::string MatchmakingTeams::ToString() const {
    const bool isAlternating = _creationStrategy == TeamCreationStrategy::Alternating;
    std::string text =
        fmt::format("TeamCount={} CreationStrategy={}", _teamCount, isAlternating ? "Alternating" : "Sequence");
    for (int index = 0; index < PlayerCount(); ++index) {
        text += fmt::format(" [{} ({})]", _players[index], _reservedPlayers[index].value_or("null"));
    }
    return text;
}

void MatchmakingTeams::SetAsRoomProperties(RoomNetwork& network) const {
    network.SetRoomProperties({{kPropertyKey, ToByteArray()}});
}

std::optional<MatchmakingTeams> MatchmakingTeams::GetFromRoomProperties(const RoomNetwork& network) {
    const Room* room = network.CurrentRoom();
    return room ? DecodeProperty<MatchmakingTeams>(room->properties, kPropertyKey) : std::nullopt;
}

// Works in both directions: the locals carry the present values when writing and are overwritten
// when reading. The order of the fields is the wire format that members share, so changing it
// breaks the exchange with peers that use the old order.
void MatchmakingTeams::Serialize(BitStream& stream) {
    bool hasPlayers = true;
    auto playerCount = static_cast<uint16_t>(_players.size());
    stream.Serialize(_teamCount, _creationStrategy, hasPlayers);
    if (hasPlayers) stream.Serialize(playerCount);
    _players.resize(hasPlayers ? playerCount : 0);
    for (int32_t& playerId : _players) stream.Serialize(playerId);

    _reservedPlayers.resize(stream.SerializeLength(_reservedPlayers.size(), 1));
    for (std::optional<std::string>& userId : _reservedPlayers) stream.Serialize(userId);
}

Bytes MatchmakingTeams::ToByteArray() const {
    // The space grows with the table: six slots get 6 * 128 = 768 bytes for players and
    // reservations together.
    Bytes buffer(kBufferSizePerSlot * _players.size());
    BitStream stream = BitStream::Writing(buffer);
    MatchmakingTeams(*this).Serialize(stream);
    return stream.ToBytes();
}

MatchmakingTeams MatchmakingTeams::FromByteArray(ByteView bytes) {
    BitStream stream = BitStream::Reading(bytes);
    // A placeholder with no slots or teams. Its team count of 0 would make the index arithmetic
    // divide by zero, so nothing but Serialize may use it before the check below.
    MatchmakingTeams teams(0, TeamCreationStrategy::Alternating, 0);
    teams.Serialize(stream);

    // A table that outgrows the writer's buffer could be read, but never passed on by the next master.
    if (!teams.IsSound() || stream.Written().size() > kBufferSizePerSlot * teams._players.size()) {
        throw std::out_of_range("not a seating plan");
    }
    return teams;
}

bool MatchmakingTeams::IsSound() const {
    // The order matters: the team count is tested before the modulo, and emptiness before taking
    // the minimum, which needs at least one element. An uneven split, such as five slots for two
    // teams, is refused. No occupant may be below kBotId, the lowest ID in use.
    return _teamCount > 0 && !_players.empty() && PlayerCount() % _teamCount == 0 &&
           _creationStrategy <= TeamCreationStrategy::Sequence && _reservedPlayers.size() == _players.size() &&
           std::ranges::min(_players) >= kBotId;
}

}  // namespace korvalen
