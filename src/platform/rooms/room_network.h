#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "platform/rooms/room_listener.h"

namespace korvalen {

namespace lockstep {
class PeerLink;
}

// Who the player is on the room network. The ticket comes from a back end's login and proves the user id.
struct RoomAuthentication {
    std::string userId;
    std::string ticket;
};

enum class RoomClientState {
    Disconnected,
    // Also on the way back from a room. Ends with OnConnectedToMaster.
    ConnectingToMaster,
    ConnectedToMaster,
    // Waiting for the answer to a create, join or rejoin.
    Joining,
    Joined,
};

// The game's side of the room network, where players meet and then play their match. Main thread only.
//
// Nothing blocks. An operation returns false when the present state does not allow it; otherwise its outcome reaches
// the listeners from a later Poll. Pointers and references into the room last until the next call that is not const.
class RoomNetwork {
public:
    virtual ~RoomNetwork() = default;

    // Once a frame: takes in what the server has sent and calls the listeners, in the order that they were added.
    virtual void Poll() = 0;

    // A listener that is added twice is still called once.
    void AddListener(RoomListener& listener) {
        RemoveListener(listener);
        _listeners.Subscribe(listener._registration, [&listener](const Callback& callback) { callback(listener); });
    }
    void RemoveListener(RoomListener& listener) { _listeners.Unsubscribe(listener._registration); }
    void ClearListeners() { _listeners.Clear(); }

    // Used from the next connection on. Empty until a back end has logged in.
    const RoomAuthentication& Authentication() const { return _authentication; }
    void SetAuthentication(RoomAuthentication authentication) { _authentication = std::move(authentication); }

    // Only clients with equal versions meet. Region::None picks the best region. False unless disconnected.
    virtual bool Connect(const std::string& version, Region region) = 0;
    // In a room, the player stays behind as an inactive member.
    virtual void Disconnect() = 0;

    virtual RoomClientState State() const = 0;
    bool IsConnected() const { return State() != RoomClientState::Disconnected; }
    bool InRoom() const { return CurrentRoom() != nullptr; }
    bool IsMasterClient() const { return LocalPlayer().isMaster; }
    // None until the server has answered.
    virtual Region CurrentRegion() const = 0;
    virtual int RoundTripTimeMs() const = 0;

    // These need the state ConnectedToMaster. Places are kept in the room for the expected users.
    using UserIds = std::vector<std::string>;
    virtual bool CreateRoom(const std::string& name, const RoomOptions& options, const UserIds& expectedUsers = {}) = 0;
    virtual bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options,
                                  const UserIds& expectedUsers = {}) = 0;
    virtual bool JoinRoom(const std::string& name) = 0;
    virtual bool RejoinRoom(const std::string& name) = 0;
    // Fills the oldest open, visible room that fits.
    virtual bool JoinRandomRoom(const RoomFilter& filter, const UserIds& expectedUsers = {}) = 0;
    virtual bool FindFriends(const UserIds& userIds) = 0;

    // Leaves for good. The room is gone at once; OnLeftRoom and OnConnectedToMaster follow.
    virtual bool LeaveRoom() = 0;

    // Null outside a room.
    virtual const Room* CurrentRoom() const = 0;
    // Outside a room it has the user id and nothing else: properties belong to the place in a room.
    virtual const RoomPlayer& LocalPlayer() const = 0;

    // A write shows in the room at once, so that a property can be read, changed and written twice in one frame. It is
    // taken back if the server refuses it. Only the master writes the room's properties and settings, and kicks.
    virtual bool SetLocalPlayerProperties(const Properties& changes) = 0;
    virtual bool SetRoomProperties(const Properties& changes) = 0;
    virtual bool SetRoomSettings(const RoomSettings& settings) = 0;
    // While false, the room is as the server holds it, with every player who arrived before the last write.
    virtual bool HasUnconfirmedWrites() const = 0;
    virtual bool CloseConnection(int32_t playerId) = 0;

    // Reliable and in order.
    virtual bool RaiseEvent(uint8_t code, const PropertyValue& content, EventReceivers receivers) = 0;

    // The link to the relay of this room's match, for a multiplayer runner; null outside a room. It falls silent when
    // the room is left or another link is opened, and may outlive the network.
    virtual std::unique_ptr<lockstep::PeerLink> OpenMatchLink() = 0;

protected:
    // A listener that is removed meanwhile is not called; one that is added first hears the next.
    using Callback = std::function<void(RoomListener&)>;
    void Notify(const Callback& callback) const { _listeners.Raise(callback); }

private:
    Event<const Callback&> _listeners;
    RoomAuthentication _authentication;
};

}  // namespace korvalen
