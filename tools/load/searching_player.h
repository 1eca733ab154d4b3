#pragma once

#include "platform/net/server_connection.h"
#include "platform/rooms/room_client.h"

namespace korvalen::load {

// Looks for a 3v3 quick match as the game does, through the game's own client code: registers, asks for a random
// room on the game's terms, makes a visible one when none is found and, as its master, starts it once it is full or
// the game's soft time-out has passed, with bots in the empty seats. It plays no match: once the start is set, it only
// stays in the room.
class SearchingPlayer final : private RoomListener {
public:
    // Of the room that the player's match started in.
    struct Start {
        std::string room;
        int humans = 0;
    };

    // The server outlives the player.
    SearchingPlayer(Network& network, const ServerEndpoint& server, const Clock& clock);

    // As often as possible; the client is polled sixty times a second.
    void Poll(double now);
    // Once the player is ready to search, that is, it may.
    bool IsReady() const { return _isReady; }
    void SearchAt(double seconds) { _searchAt = seconds; }

    const std::optional<Start>& Started() const { return _started; }
    bool HasFailed() const { return _hasFailed; }

private:
    void Fail(std::string_view why);
    void Search();
    void CreateRoom();

    void OnConnectedToMaster() override { _isReady = true; }
    void OnNetworkRandomJoinFailed(const RoomFailure&) override { CreateRoom(); }
    void OnNetworkCreateRoomFailed(const RoomFailure& failure) override;
    void OnNetworkJoinRoomFailed(const RoomFailure& failure) override { Fail(failure.message); }
    void OnFailedToConnectToNetwork(DisconnectCause cause) override { Fail(NameOf(cause)); }
    void OnConnectionFail(DisconnectCause cause) override { Fail(NameOf(cause)); }
    void OnLeftRoom() override;

    const Clock& _clock;
    ServerConnection _backend;
    FixedServerDirectory _server;
    RoomClient _rooms;
    Lifetime _lifetime;

    double _nextFrame = 0;
    bool _isReady = false;
    std::optional<double> _searchAt;
    std::optional<double> _searchedAt;
    std::optional<double> _createAgainAt;
    size_t _fullAnswers = 0;
    std::optional<Start> _started;
    bool _hasFailed = false;
};

}  // namespace korvalen::load
