/*
 * Takes the waiting notices in Poll and turns them into changes of state and then callbacks.
 * Handle passes general notices to OnNotice and news of a room to OnRoomNews, which may therefore
 * use _room unchecked. State is brought up to date before a listener is told, since the listener
 * may call straight back into the client. _region shows whether a server has welcomed the player,
 * and _isMoving covers the quiet change of server during an Enter.
 */
#include <utility>

#include "base/log.h"
#include "platform/rooms/room_client.h"

// Turns the server's notices into callbacks. Since a listener may leave, disconnect or connect anew, a callback that
// follows another first checks that it is still true.
namespace korvalen {

namespace rooms = protocol::rooms;
using protocol::RequireWellFormed;

void RoomClient::Poll() {
    while (const std::optional<rooms::Notice> notice = _connection.TakeNotice()) {
        try {
            Handle(*notice);
        } catch (const protocol::MalformedMessage& error) {
            log::Error("The room server broke the protocol: {}", error.what());
            // A breach ends the connection as a Goodbye from the server would, so listeners hear
            // of it through the same callbacks.
            OnNotice(rooms::Goodbye{DisconnectCause::InternalReceiveError});
        }
    }
    // Comes after the notices, so a listener that connects anew in one of their callbacks cancels
    // it. The flag is cleared before the call, so that one set during the callback lasts until the
    // next Poll.
    if (std::exchange(_owesDisconnectedCallback, false)) Tell(&RoomListener::OnDisconnectedFromNetwork);
}

void RoomClient::Handle(const rooms::Notice& notice) {
    std::visit(
        [this](const auto& body) {
            // Chosen at compile time by which overload accepts the body. A body that neither name
            // accepts is ignored without an error.
            if constexpr (requires { this->OnNotice(body); }) {
                OnNotice(body);
            } else if constexpr (requires { this->OnRoomNews(body); }) {
                // News of a room keeps coming for a moment after the player has left it.
                if (_room) OnRoomNews(body);
            }
        },
        notice.body);
}

void RoomClient::OnNotice(const rooms::Welcome& welcome) {
    // Only a move may bring a second Welcome, because _region otherwise stays set until
    // Disconnect.
    RequireWellFormed(_region == Region::None || _isMoving, "it welcomed the player twice");
    const Region region = protocol::RegionFromNumber(static_cast<int32_t>(welcome.region));
    RequireWellFormed(region != Region::None, "it has no region");
    _region = region;
    _outsider.userId = welcome.userId;
    // After a move the state is still Joining, so the stored Enter is sent again and no listener
    // hears of the new server. _entering is sure to be set: Moved demands it, and Disconnect
    // clears it together with _isMoving.
    if (std::exchange(_isMoving, false)) return _connection.Send({*_entering});
    _state = RoomClientState::ConnectedToMaster;
    Tell(&RoomListener::OnConnectedToMaster);
}

void RoomClient::OnNotice(const rooms::Goodbye& goodbye) {
    // Both are read before Disconnect, which clears the region and the room.
    const bool wasWelcomed = _region != Region::None;
    const bool wasInRoom = InRoom();
    Disconnect();

    if (wasWelcomed) {
        Tell(&RoomListener::OnConnectionFail, goodbye.cause);
        if (wasInRoom) Tell(&RoomListener::OnLeftRoom);
    } else {
        if (goodbye.cause == DisconnectCause::MaxConcurrentUsersReached) Tell(&RoomListener::OnNetworkMaxCccuReached);
        // The listener told just above may already have connected anew, and this failure would
        // then be out of date.
        if (!IsConnected()) Tell(&RoomListener::OnFailedToConnectToNetwork, goodbye.cause);
    }
}

void RoomClient::OnNotice(const rooms::Entered& entered) {
    // While a move waits for its Welcome, the Enter has not been sent to the new server, so no
    // answer to it can be due.
    RequireWellFormed(_state == RoomClientState::Joining && !_isMoving, "the player asked for no room");
    _entering.reset();
    _room.emplace(entered.room, entered.playerId);
    _state = RoomClientState::Joined;
    if (entered.hasCreated) Tell(&RoomListener::OnCreatedRoom);
    // A listener may have left the room in OnCreatedRoom.
    if (_room) Tell(&RoomListener::OnJoinedRoom);
}

void RoomClient::OnNotice(const rooms::EntryRefused& refused) {
    RequireWellFormed(_state == RoomClientState::Joining && !_isMoving, "the player asked for no room");
    FailEntry(refused.mode, {refused.error, std::string(protocol::Describe(refused.error))});
}

// The connection to the server that sent the player here is closed quietly, and the same Enter is asked of this one.
void RoomClient::OnNotice(const rooms::Moved& moved) {
    RequireWellFormed(_state == RoomClientState::Joining && !_isMoving && _entering && moved.mode == _entering->mode &&
                          moved.name == _entering->name,
                      "it moved a room that the player did not ask for");
    // With kMostMoves at 3, the first three moves are followed and the fourth fails the Enter.
    // Enter sets the count back to 0.
    if (++_moves > kMostMoves) return FailEntry(moved.mode, {RoomError::RoomDoesNotExist, "The room moved too often"});
    _isMoving = true;
    _connection.Open({moved.server.address, moved.server.fingerprint}, {_hello.ticket, _hello.version, Region::None});
}

void RoomClient::FailEntry(rooms::EntryMode mode, const RoomFailure& failure) {
    _entering.reset();
    // Set before the callback, so that a listener can try another room from inside it.
    _state = RoomClientState::ConnectedToMaster;
    switch (mode) {
        case rooms::EntryMode::Create: return Tell(&RoomListener::OnNetworkCreateRoomFailed, failure);
        case rooms::EntryMode::JoinRandom: return Tell(&RoomListener::OnNetworkRandomJoinFailed, failure);
        // Join, JoinOrCreate and Rejoin share this callback.
        default: return Tell(&RoomListener::OnNetworkJoinRoomFailed, failure);
    }
}

void RoomClient::OnNotice(const rooms::Left&) {
    // Repeats what LeaveRoom has done, so that a Left which came without it also clears the room.
    ForgetRoom();
    Tell(&RoomListener::OnLeftRoom);
    // A listener that disconnected in OnLeftRoom has left no region, even if it has begun to
    // connect again, and its new state must not be overwritten.
    if (_region == Region::None) return;
    _state = RoomClientState::ConnectedToMaster;
    Tell(&RoomListener::OnConnectedToMaster);
}

void RoomClient::OnNotice(const rooms::FriendsFound& found) {
    Tell(&RoomListener::OnUpdatedFriendList, found.friends);
}

void RoomClient::OnRoomNews(const rooms::PlayerJoined& joined) {
    _room->Add(joined.player);
    Tell(&RoomListener::OnNetworkPlayerConnected, joined.player);
}

void RoomClient::OnRoomNews(const rooms::PlayerLeft& left) {
    // Copied before Remove, so that listeners can still be told who left.
    const RoomPlayer player = _room->Player(left.playerId);
    _room->Remove(left.playerId);
    Tell(&RoomListener::OnNetworkPlayerDisconnected, player);
}

void RoomClient::OnRoomNews(const rooms::ActivityChanged& changed) {
    _room->SetInactive(changed.playerId, changed.isInactive);
    Tell(&RoomListener::OnNetworkPlayerActivityChanged, _room->Player(changed.playerId));
}

void RoomClient::OnRoomNews(const rooms::MasterChanged& changed) {
    _room->SetMaster(changed.playerId);
    Tell(&RoomListener::OnMasterClientSwitched, _room->Player(changed.playerId));
}

void RoomClient::OnRoomNews(const rooms::Written& written) {
    // Confirmed whoever the writer was. A change of the room's settings gets no callback here,
    // unlike the two kinds of properties.
    _room->Confirm(written.writerId, written.change);
    if (const auto* ofRoom = std::get_if<rooms::RoomPropertiesChange>(&written.change)) {
        Tell(&RoomListener::OnNetworkCustomRoomPropertiesChanged, ofRoom->changes);
    } else if (const auto* ofPlayer = std::get_if<rooms::PlayerPropertiesChange>(&written.change)) {
        Tell(&RoomListener::OnNetworkPlayerPropertiesChanged, _room->Player(written.writerId), ofPlayer->changes);
    }
}

void RoomClient::OnRoomNews(const rooms::WriteRefused&) {
    log::Warning("The server refused a change to the room");
    // The oldest unconfirmed write is the one refused only as long as the server answers writes in
    // the order they were sent.
    _room->TakeBackOldestWrite();
}

void RoomClient::OnRoomNews(const rooms::EventRaised& event) {
    Tell(&RoomListener::OnEvent, event.code, event.content, event.senderId);
}

}  // namespace korvalen
