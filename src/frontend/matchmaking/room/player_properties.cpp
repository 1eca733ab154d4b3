/*
 * Stores the local player's configuration and ready flag as network properties and reads those of
 * any room member. The short keys are shared between peers, so the setter and getter of a value
 * must use the same one.
 */
#include "frontend/matchmaking/room/player_properties.h"

#include "client/match/rematch_flag.h"
#include "frontend/matchmaking/room/room_properties.h"

namespace korvalen {
namespace {

constexpr const char* kPlayerConfigProperty = "P";
constexpr const char* kReadyFlagProperty = "Y";

}  // namespace

std::optional<sim::RuntimePlayer> GetPlayerConfig(const RoomPlayer& player) {
    return DecodeProperty<sim::RuntimePlayer>(player.properties, kPlayerConfigProperty);
}

void SetPlayerConfig(RoomNetwork& network, const sim::RuntimePlayer& playerConfig) {
    network.SetLocalPlayerProperties({{kPlayerConfigProperty, sim::RuntimePlayer::ToByteArray(playerConfig)}});
}

bool GetReadyFlag(const RoomPlayer& player) {
    return IsFlagSet(player.properties, kReadyFlagProperty);
}

void SetReadyFlag(RoomNetwork& network, bool readyFlag) {
    network.SetLocalPlayerProperties({{kReadyFlagProperty, readyFlag}});
}

void ResetPlayerProperties(RoomNetwork& network) {
    // An empty value stands for removal. All three keys go in one call, including the rematch flag
    // that is defined elsewhere.
    const PropertyValue none;
    network.SetLocalPlayerProperties(
        {{kPlayerConfigProperty, none}, {kReadyFlagProperty, none}, {kRematchProperty, none}});
}

}  // namespace korvalen
