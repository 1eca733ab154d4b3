#pragma once

#include <optional>

#include "platform/rooms/room_connection.h"
#include "platform/rooms/room_mirror.h"
#include "platform/rooms/room_network.h"

namespace korvalen {

// The room network of the Korvalen servers that share a database. It connects to the one that the directory finds for
// the region, and follows a room that another server holds there without a word to the listeners, who hear only how
// the Enter ended. Poll it after the Network, which does the receiving.
class RoomClient final : public RoomNetwork {
public:
    // A room that moves more often in one Enter is given up.
    static constexpr int kMostMoves = 3;

    // The directory outlives the client.
    RoomClient(Network& network, ServerDirectory& directory, const Clock& clock);

    void Poll() override;

    bool Connect(const std::string& version, Region region) override;
    void Disconnect() override;

    RoomClientState State() const override { return _state; }
    Region CurrentRegion() const override { return _region; }
    int RoundTripTimeMs() const override { return _connection.RoundTripTimeMs(); }
    // The directory's server, or the one that the last Enter moved to.
    const ServerEndpoint& Server() const { return _connection.Server(); }

    bool CreateRoom(const std::string& name, const RoomOptions& options, const UserIds& expectedUsers = {}) override;
    bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options,
                          const UserIds& expectedUsers = {}) override;
    bool JoinRoom(const std::string& name) override;
    bool RejoinRoom(const std::string& name) override;
    bool JoinRandomRoom(const RoomFilter& filter, const UserIds& expectedUsers = {}) override;
    bool FindFriends(const UserIds& userIds) override;
    bool LeaveRoom() override;

    const Room* CurrentRoom() const override { return _room ? &_room->Shown() : nullptr; }
    const RoomPlayer& LocalPlayer() const override { return _room ? _room->LocalPlayer() : _outsider; }

    bool SetLocalPlayerProperties(const Properties& changes) override;
    bool SetRoomProperties(const Properties& changes) override;
    bool SetRoomSettings(const RoomSettings& settings) override;
    bool HasUnconfirmedWrites() const override { return _room && _room->HasUnconfirmedWrites(); }
    bool CloseConnection(int32_t playerId) override;
    bool RaiseEvent(uint8_t code, const PropertyValue& content, EventReceivers receivers) override;

    std::unique_ptr<lockstep::PeerLink> OpenMatchLink() override;

private:
    bool Enter(protocol::rooms::Enter request);
    bool Write(const RoomMirror::Change& change);
    void ForgetRoom();
    void FailEntry(protocol::rooms::EntryMode mode, const RoomFailure& failure);

    void Handle(const protocol::rooms::Notice& notice);
    void OnNotice(const protocol::rooms::Welcome& welcome);
    void OnNotice(const protocol::rooms::Goodbye& goodbye);
    void OnNotice(const protocol::rooms::Entered& entered);
    void OnNotice(const protocol::rooms::EntryRefused& refused);
    void OnNotice(const protocol::rooms::Left& left);
    void OnNotice(const protocol::rooms::FriendsFound& found);
    void OnNotice(const protocol::rooms::Moved& moved);
    void OnRoomNews(const protocol::rooms::PlayerJoined& joined);
    void OnRoomNews(const protocol::rooms::PlayerLeft& left);
    void OnRoomNews(const protocol::rooms::ActivityChanged& changed);
    void OnRoomNews(const protocol::rooms::MasterChanged& changed);
    void OnRoomNews(const protocol::rooms::Written& written);
    void OnRoomNews(const protocol::rooms::WriteRefused& refused);
    void OnRoomNews(const protocol::rooms::EventRaised& event);

    template <class... Parameters, class... Arguments>
    void Tell(void (RoomListener::*callback)(Parameters...), const Arguments&... arguments) const {
        Notify([&](RoomListener& listener) { (listener.*callback)(arguments...); });
    }

    ServerDirectory& _directory;
    RoomConnection _connection;
    RoomClientState _state = RoomClientState::Disconnected;
    Region _region = Region::None;
    RoomPlayer _outsider;
    std::optional<RoomMirror> _room;
    bool _owesDisconnectedCallback = false;

    // What the last Connect said, which a moved room's server hears too.
    protocol::rooms::Hello _hello;
    // While the Enter waits for its answer.
    std::optional<protocol::rooms::Enter> _entering;
    int _moves = 0;
    // From a move until the next server's Welcome.
    bool _isMoving = false;
};

}  // namespace korvalen
