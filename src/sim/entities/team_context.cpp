/*
 * Finds players and free places among a team's three places, and encodes the team for a stream.
 */
#include "sim/entities/team_context.h"

#include <algorithm>

#include "sim/config/color.h"

namespace korvalen::sim {

Color TeamContext::ToColor() const {
    return {Color.X.AsFloat(), Color.Y.AsFloat(), Color.Z.AsFloat(), 1};
}

PlayerContext* TeamContext::FindPlayer(PlayerRef player) {
    // Nobody is turned away first, or the search would match a free place.
    if (!player.IsValid()) return nullptr;
    const auto place = std::ranges::find(AllPlayers, player, &PlayerContext::Player);
    return place == AllPlayers.end() ? nullptr : &*place;
}

// A maxPlayers of 2 leaves the third place unused, and one above 3 is cut to 3.
PlayerContext* TeamContext::FindFreePlayer(int maxPlayers) {
    for (int index = 0; index < std::min(maxPlayers, kPlayersSize); ++index) {
        if (!AllPlayers[index].Player.IsValid()) return &AllPlayers[index];
    }
    return nullptr;
}

void TeamContext::Serialize(BitStream& stream) {
    stream.Serialize(ID, Color);
    for (PlayerContext& place : AllPlayers) stream.Serialize(place);
    stream.Serialize(Statistics.Goals);
}

}  // namespace korvalen::sim
