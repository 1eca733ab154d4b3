/*
 * Checks requests against the client's state, passes them to the connection and returns without
 * waiting, so true means that a request was made and not that it succeeded. Connect leads to
 * ConnectingToMaster and an Enter to Joining; the notices that Poll handles carry the state on
 * from there. Changes to the room show in the local mirror at once, before the server has
 * confirmed them.
 */
#include "platform/rooms/room_client.h"

#include "lockstep/relay/peer_link.h"

// The operations. What the server answers is in room_client_notices.cpp.
namespace korvalen {

namespace rooms = protocol::rooms;
using rooms::EntryMode;

RoomClient::RoomClient(Network& network, ServerDirectory& directory, const Clock& clock)
    : _directory(directory), _connection(network, directory, clock) {}

bool RoomClient::Connect(const std::string& version, Region region) {
    if (IsConnected()) return false;
    _state = RoomClientState::ConnectingToMaster;
    // A new attempt cancels the callback still owed for the last Disconnect.
    _owesDisconnectedCallback = false;
    _outsider.userId = Authentication().userId;
    // A server whose region the directory does not know yet is asked for none, and names its own in the Welcome.
    if (const std::optional<protocol::ServerEntry> server = _directory.Find(region)) {
        _hello = {Authentication().ticket, version, server->region};
        _connection.Open({server->address, server->fingerprint}, _hello);
    } else {
        // Connect still returns true here, so the caller cannot learn of an unknown region from
        // the result.
        _connection.Fail(DisconnectCause::InvalidRegion);
    }
    return true;
}

void RoomClient::Disconnect() {
    if (!IsConnected()) return;
    ForgetRoom();
    _connection.Close();
    // Has to follow ForgetRoom, which leaves the state at ConnectingToMaster.
    _state = RoomClientState::Disconnected;
    _region = Region::None;
    _entering.reset();
    _isMoving = false;
    // Paid by Poll, so that no listener is called from inside Disconnect.
    _owesDisconnectedCallback = true;
}

bool RoomClient::CreateRoom(const std::string& name, const RoomOptions& options, const UserIds& expectedUsers) {
    return Enter({.mode = EntryMode::Create, .name = name, .options = options, .expectedUsers = expectedUsers});
}

bool RoomClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options, const UserIds& expectedUsers) {
    return Enter({.mode = EntryMode::JoinOrCreate, .name = name, .options = options, .expectedUsers = expectedUsers});
}

bool RoomClient::JoinRoom(const std::string& name) {
    return Enter({.mode = EntryMode::Join, .name = name});
}

bool RoomClient::RejoinRoom(const std::string& name) {
    return Enter({.mode = EntryMode::Rejoin, .name = name});
}

bool RoomClient::JoinRandomRoom(const RoomFilter& filter, const UserIds& expectedUsers) {
    return Enter({.mode = EntryMode::JoinRandom, .filter = filter, .expectedUsers = expectedUsers});
}

// Every way into a room ends here. Demanding ConnectedToMaster allows one Enter at a time, and
// none between LeaveRoom and the server's Left.
bool RoomClient::Enter(rooms::Enter request) {
    if (_state != RoomClientState::ConnectedToMaster) return false;
    _state = RoomClientState::Joining;
    // Copied before the request is moved away below, because a server that takes over the room is
    // asked the same again.
    _entering = request;
    _moves = 0;
    _connection.Send({std::move(request)});
    return true;
}

bool RoomClient::FindFriends(const UserIds& userIds) {
    if (_state != RoomClientState::ConnectedToMaster) return false;
    _connection.Send({rooms::FindFriends{userIds}});
    return true;
}

bool RoomClient::LeaveRoom() {
    if (!_room) return false;
    ForgetRoom();
    _connection.Send({rooms::Leave{}});
    return true;
}

// Drops the room at once, without waiting for the server. After LeaveRoom, ConnectingToMaster
// holds until Left arrives, although the connection stays open.
void RoomClient::ForgetRoom() {
    _room.reset();
    _connection.SilenceMatchLink();
    _state = RoomClientState::ConnectingToMaster;
}

bool RoomClient::SetLocalPlayerProperties(const Properties& changes) {
    return InRoom() && Write(rooms::PlayerPropertiesChange{changes});
}

bool RoomClient::SetRoomProperties(const Properties& changes) {
    return IsMasterClient() && Write(rooms::RoomPropertiesChange{changes});
}

bool RoomClient::SetRoomSettings(const RoomSettings& settings) {
    return IsMasterClient() && Write(settings);
}

// Callers must have made sure that there is a room, as _room is used unchecked. The mirror takes
// the change first; a later Written confirms it, and a WriteRefused takes it back.
bool RoomClient::Write(const RoomMirror::Change& change) {
    _room->Write(change);
    _connection.Send({rooms::Write{change}});
    return true;
}

bool RoomClient::CloseConnection(int32_t playerId) {
    // The master cannot remove itself this way. The player stays in the mirror until the server's
    // PlayerLeft.
    if (!IsMasterClient() || playerId == LocalPlayer().id || !CurrentRoom()->FindPlayer(playerId)) return false;
    _connection.Send({rooms::Kick{playerId}});
    return true;
}

bool RoomClient::RaiseEvent(uint8_t code, const PropertyValue& content, EventReceivers receivers) {
    if (!_room) return false;
    _connection.Send({rooms::RaiseEvent{code, content, receivers}});
    return true;
}

std::unique_ptr<lockstep::PeerLink> RoomClient::OpenMatchLink() {
    return _room ? _connection.OpenMatchLink() : nullptr;
}

}  // namespace korvalen
