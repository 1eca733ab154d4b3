#pragma once

#include "platform/rooms/room_client.h"

namespace korvalen {

// Registers a new account and returns what proves it to the room network.
RoomAuthentication RegisterForRooms(Network& network, const ServerEndpoint& server);
// Two new accounts that are friends, as only friends find each other on the room network.
std::pair<RoomAuthentication, RoomAuthentication> RegisterFriendsForRooms(Network& network,
                                                                          const ServerEndpoint& server);

// A room client that writes down what its listener hears, such as "Joined" or "PlayerLeft 2".
class RoomGuest final : public RoomListener {
public:
    // The directory outlives the guest.
    RoomGuest(Network& network, ServerDirectory& directory, const Clock& clock, RoomAuthentication authentication);
    // With a directory of this one server.
    RoomGuest(Network& network, const ServerEndpoint& server, const Clock& clock, RoomAuthentication authentication);

    // Waits for a line, and returns all that was heard since the last call, up to and including it.
    std::vector<std::string> HearUntil(const std::string& line);

    // Waits until the client is ready for a room operation.
    void Connect();

private:
    std::unique_ptr<FixedServerDirectory> _ownDirectory;

public:
    RoomClient rooms;
    std::vector<FriendLocation> friends;

private:
    void Note(std::string line) { _heard.push_back(std::move(line)); }
    void Note(std::string_view what, int number);

    void OnConnectedToMaster() override { Note("Connected"); }
    void OnFailedToConnectToNetwork(DisconnectCause cause) override { Note("ConnectFailed", static_cast<int>(cause)); }
    void OnConnectionFail(DisconnectCause cause) override { Note("Lost", static_cast<int>(cause)); }
    void OnDisconnectedFromNetwork() override { Note("Disconnected"); }
    void OnCreatedRoom() override { Note("Created"); }
    void OnJoinedRoom() override { Note("Joined"); }
    void OnLeftRoom() override { Note("Left"); }
    void OnNetworkCreateRoomFailed(const RoomFailure& why) override {
        Note("CreateFailed", static_cast<int>(why.code));
    }
    void OnNetworkJoinRoomFailed(const RoomFailure& why) override { Note("JoinFailed", static_cast<int>(why.code)); }
    void OnNetworkRandomJoinFailed(const RoomFailure& why) override {
        Note("RandomFailed", static_cast<int>(why.code));
    }
    void OnUpdatedFriendList(std::span<const FriendLocation> found) override;
    void OnNetworkPlayerConnected(const RoomPlayer& player) override { Note("PlayerJoined", player.id); }
    void OnNetworkPlayerDisconnected(const RoomPlayer& player) override { Note("PlayerLeft", player.id); }
    void OnNetworkPlayerActivityChanged(const RoomPlayer& player) override;
    void OnMasterClientSwitched(const RoomPlayer& master) override { Note("Master", master.id); }
    void OnNetworkPlayerPropertiesChanged(const RoomPlayer& player, const Properties&) override;
    void OnNetworkCustomRoomPropertiesChanged(const Properties&) override { Note("RoomChanged"); }
    void OnEvent(uint8_t code, const PropertyValue& content, int32_t senderId) override;

    Network& _network;
    std::vector<std::string> _heard;
};

}  // namespace korvalen
