/*
 * Turns callbacks from the room network into changes to the current run and events for its
 * listeners. Events are raised only while a run is active. Joining a room copies its name,
 * visibility and match configuration into the run, and later property changes refresh the
 * configuration through TakeGameConfig.
 */
#include "frontend/matchmaking/matchmaking.h"
#include "frontend/matchmaking/room/player_properties.h"
#include "frontend/matchmaking/room/room_properties.h"
#include "frontend/matchmaking/run/room_seeker.h"
#include "platform/rooms/room_network.h"

namespace korvalen {

void Matchmaking::OnCreatedRoom() {
    _run.Log("[OnCreatedRoom] " + Network().CurrentRoom()->name);
    if (IsActive()) OnRoomCreated.Raise(_run.GameInfo);
}

void Matchmaking::OnJoinedRoom() {
    // During a reconnection, this answers what a cancelled run had asked for.
    if (!IsActive() || _seeker->IsReconnecting()) return;
    const Room& room = *Network().CurrentRoom();
    _run.Log("[OnJoinedRoom] " + room.name);
    // The run is brought up to date before OnRoomJoined is raised, because listeners receive
    // GameInfo and would otherwise see the values from before the join.
    _run.GameInfo.GameID = room.name;
    _isVisible = room.settings.isVisible;
    _hasJoinedRoom = true;
    TakeGameConfig(room.properties);
    SetPlayerConfig(Network(), _run.GameInfo.PlayerConfig);
    OnRoomJoined.Raise(_run.GameInfo);
}

void Matchmaking::OnLeftRoom() {
    _run.Log("[OnLeftRoom]");
    // Dropped even between runs, so that an announcement made in one room cannot be taken for news
    // of the next.
    _announcedPremade.reset();
    if (IsActive()) OnRoomLeft.Raise();
}

void Matchmaking::OnNetworkPlayerConnected(const RoomPlayer& player) {
    _run.Log("[OnNetworkPlayerConnected] " + player.userId);
    if (IsActive()) OnPlayerJoined.Raise(player, _run.GameInfo);
}

void Matchmaking::OnNetworkPlayerDisconnected(const RoomPlayer& player) {
    _run.Log("[OnNetworkPlayerDisconnected] " + player.userId);
    if (IsActive()) OnPlayerLeft.Raise(player, _run.GameInfo);
}

void Matchmaking::OnNetworkPlayerActivityChanged(const RoomPlayer& player) {
    _run.Log("[OnNetworkPlayerActivityChanged] " + player.userId);
}

void Matchmaking::OnMasterClientSwitched(const RoomPlayer&) {
    _run.Log("[OnMasterClientSwitched]");
}

void Matchmaking::OnNetworkPlayerPropertiesChanged(const RoomPlayer& player, const Properties&) {
    _run.Log("[OnNetworkPlayerPropertiesChanged] " + player.userId);
    if (IsActive()) OnPlayerUpdated.Raise(player);
}

void Matchmaking::OnNetworkCustomRoomPropertiesChanged(const Properties& changes) {
    if (!IsActive()) return;
    _run.Log("[OnNetworkCustomRoomPropertiesChanged]");
    TakeGameConfig(changes);

    // Kept here, because the master removes the property again at once.
    const auto premade = DecodeProperty<MatchmakingPremade>(changes, kPremadeKey);
    // A change without the key, with the property removed or with an inactive party leaves the
    // stored announcement as it is. Only leaving the room clears it here.
    if (premade && premade->IsActive) _announcedPremade = premade;
}

void Matchmaking::TakeGameConfig(const Properties& properties) {
    // Absent or undecodable bytes keep the configuration the run already has, so a change to some
    // other property does not wipe it.
    if (auto config = DecodeProperty<sim::RuntimeConfig>(properties, kConfigKey)) _run.GameInfo.GameConfig = *config;
}

}  // namespace korvalen
