#include "server/social/presence.h"

#include "server/social/presence_table.h"

namespace korvalen::server {

Presence::Presence(Sessions& sessions, Storage& storage, Heartbeat& heartbeat, std::string serverId)
    : _sessions(sessions), _storage(storage), _serverId(std::move(serverId)) {
    _sessions.wentOffline.Subscribe(_lifetime, [this](const protocol::UserId& user) {
        Record(Worker::kNoPeer,
               [server = _serverId, user](Transaction& transaction) { MarkOffline(transaction, server, user); });
    });
    heartbeat.beaten.Subscribe(_lifetime, [this] {
        _isIdOwn = true;
        Renew();
    });
    heartbeat.idTaken.Subscribe(_lifetime, [this] { _isIdOwn = false; });
    _isIdOwn = heartbeat.IsSure();
    if (_isIdOwn) Renew();
}

// The storage finishes this after the network thread has stopped. The server's row goes only with its players, so
// that none is left online at a server that others cannot judge.
Presence::~Presence() {
    if (!_isIdOwn) return;
    Record(Worker::kNoPeer, [server = _serverId](Transaction& transaction) {
        RenewPresence(transaction, server, {});
        RemoveServer(transaction, server);
    });
}

void Presence::GoOnline(Peer& peer, const User& user) {
    // Each going online also costs a going offline, which is the server's own job.
    RefuseUnless(_storage.HasRoomFor(peer.Id()), protocol::Failure::kUnavailable, "The server is too busy");
    _sessions.GoOnline(peer);
    Record(peer.Id(),
           [server = _serverId, user](Transaction& transaction) { MarkOnline(transaction, server, user.id); });
}

void Presence::Renew() {
    Record(Worker::kNoPeer, [server = _serverId, online = _sessions.OnlineUsers()](Transaction& transaction) {
        RenewPresence(transaction, server, online);
    });
}

// A failure is left to the next renewal.
void Presence::Record(PeerId owner, std::function<void(Transaction&)> work) {
    _storage.Submit(owner, Storage::Access::Write, std::move(work), [] {}, [](const protocol::Failure&) {});
}

}  // namespace korvalen::server
