/*
 * Answers each question from the network's current room at the moment of asking, so an answer can
 * change from one call to the next.
 */
#include "frontend/matchmaking/matchmaking_helper.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "frontend/matchmaking/room/player_properties.h"
#include "frontend/matchmaking/room/room_properties.h"
#include "platform/rooms/room_network.h"

namespace korvalen {
namespace {

bool IsReady(const RoomPlayer& player) {
    return player.isMaster || GetReadyFlag(player);
}

}  // namespace

const Room* MatchmakingHelper::CurrentRoom() const {
    return _scene.Services().Get<RoomNetwork>().CurrentRoom();
}

bool MatchmakingHelper::IsEveryPlayerReady() const {
    // Having no room counts as everyone being ready, whereas the other two questions answer false
    // without one.
    return !CurrentRoom() || std::ranges::all_of(CurrentRoom()->players, IsReady);
}

bool MatchmakingHelper::GetReadyflag(std::string_view userId) const {
    // A user who is not in the room is not ready.
    const RoomPlayer* player = CurrentRoom() ? CurrentRoom()->FindUser(userId) : nullptr;
    return player && IsReady(*player);
}

bool MatchmakingHelper::IsGameStarting() const {
    return CurrentRoom() && IsFlagSet(CurrentRoom()->properties, kStartKey);
}

}  // namespace korvalen
