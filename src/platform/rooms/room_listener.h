#pragma once

#include <span>
#include <string>

#include "base/lifetime.h"
#include "platform/rooms/room_types.h"

namespace korvalen {

struct RoomFailure {
    RoomError code;
    std::string message;
};

// The room network's callbacks. All come from RoomNetwork::Poll, after the change that they report can be read there.
// A callback may do anything with the network except poll or destroy it. A listener that is destroyed is forgotten.
class RoomListener {
public:
    virtual ~RoomListener() = default;

    // Ready for a room operation: after connecting, and after every OnLeftRoom that keeps the connection.
    virtual void OnConnectedToMaster() {}
    // The connection never came about.
    virtual void OnFailedToConnectToNetwork(DisconnectCause) {}
    // Comes before OnFailedToConnectToNetwork when the server is full.
    virtual void OnNetworkMaxCccuReached() {}
    // A working connection was lost.
    virtual void OnConnectionFail(DisconnectCause) {}
    // The last word of every connection and attempt, however it ended, unless the next has already begun.
    virtual void OnDisconnectedFromNetwork() {}

    // Comes before OnJoinedRoom.
    virtual void OnCreatedRoom() {}
    virtual void OnJoinedRoom() {}
    // The player left, was kicked, or lost the room with the connection.
    virtual void OnLeftRoom() {}
    virtual void OnNetworkCreateRoomFailed(const RoomFailure&) {}
    // A join, rejoin or join-or-create failed.
    virtual void OnNetworkJoinRoomFailed(const RoomFailure&) {}
    virtual void OnNetworkRandomJoinFailed(const RoomFailure&) {}
    virtual void OnUpdatedFriendList(std::span<const FriendLocation>) {}

    virtual void OnNetworkPlayerConnected(const RoomPlayer&) {}
    // Another player has left for good. A lost connection counts only once the player's time-to-live has passed.
    virtual void OnNetworkPlayerDisconnected(const RoomPlayer&) {}
    // Another player became inactive, or rejoined.
    virtual void OnNetworkPlayerActivityChanged(const RoomPlayer&) {}
    // Comes before the news of the old master's leaving.
    virtual void OnMasterClientSwitched(const RoomPlayer& /*newMaster*/) {}

    // The writer hears these too, once the server has confirmed the change.
    virtual void OnNetworkPlayerPropertiesChanged(const RoomPlayer&, const Properties& /*changes*/) {}
    virtual void OnNetworkCustomRoomPropertiesChanged(const Properties& /*changes*/) {}

    virtual void OnEvent(uint8_t /*code*/, const PropertyValue& /*content*/, int32_t /*senderId*/) {}

private:
    friend class RoomNetwork;

    Lifetime _registration;
};

}  // namespace korvalen
