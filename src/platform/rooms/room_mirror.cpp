/*
 * Keeps two rooms: _confirmed changes only with the server's news, and _shown is that room with
 * the waiting local writes replayed over it. Write touches _shown alone; the members that change
 * _confirmed end in Refresh, which builds _shown anew.
 */
#include "platform/rooms/room_mirror.h"

namespace korvalen {

using protocol::RequireWellFormed;

RoomMirror::RoomMirror(Room room, int32_t localId)
    : _localId(localId), _confirmed(std::move(room)), _shown(_confirmed) {
    // Looks in _confirmed, because the parameter has been moved from.
    RequireWellFormed(_confirmed.FindPlayer(localId), "the player is not in the room");
}

void RoomMirror::Write(Change change) {
    protocol::rooms::ApplyChange(_shown, _localId, change);
    _unconfirmed.push_back(std::move(change));
}

void RoomMirror::Confirm(int32_t writerId, const Change& change) {
    protocol::rooms::ApplyChange(_confirmed, writerId, change);
    // Answers carry no number: an own change that is confirmed is taken to be the oldest one
    // waiting.
    if (writerId == _localId) return TakeBackOldestWrite();
    Refresh();
}

// Called without Confirm, it drops a write that never reached _confirmed, so its effect disappears
// from the shown room.
void RoomMirror::TakeBackOldestWrite() {
    RequireWellFormed(HasUnconfirmedWrites(), "a write is answered that was never made");
    _unconfirmed.pop_front();
    Refresh();
}

void RoomMirror::Add(const RoomPlayer& player) {
    RequireWellFormed(!_confirmed.FindPlayer(player.id), "a player joined twice");
    _confirmed.players.push_back(player);
    Refresh();
}

void RoomMirror::Remove(int32_t playerId) {
    RequireWellFormed(playerId != _localId, "the local player is reported as another");
    std::erase_if(_confirmed.players, [&](const RoomPlayer& player) { return player.id == playerId; });
    Refresh();
}

void RoomMirror::SetInactive(int32_t playerId, bool isInactive) {
    if (RoomPlayer* player = _confirmed.FindPlayer(playerId)) player->isInactive = isInactive;
    Refresh();
}

void RoomMirror::SetMaster(int32_t playerId) {
    _confirmed.SetMaster(playerId);
    Refresh();
}

RoomPlayer RoomMirror::Player(int32_t playerId) const {
    const RoomPlayer* player = _shown.FindPlayer(playerId);
    RequireWellFormed(player, "there is no such player in the room");
    return *player;
}

void RoomMirror::Refresh() {
    _shown = _confirmed;
    // With writes A and B waiting, confirming A moves it into _confirmed, and only B is replayed
    // here.
    for (const Change& change : _unconfirmed) protocol::rooms::ApplyChange(_shown, _localId, change);
}

}  // namespace korvalen
