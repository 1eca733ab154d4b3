#include "server/social/presence.h"

#include "server/social/presence_table.h"

namespace korvalen::server {

namespace {

constexpr double kHeartbeatSeconds = 5;

}  // namespace

Presence::Presence(protocol::EventLoop& loop, Sessions& sessions, Storage& storage, std::string serverId)
    : _sessions(sessions), _storage(storage), _serverId(std::move(serverId)), _timer(loop) {
    _sessions.wentOffline.Subscribe(_lifetime, [this](const protocol::UserId& user) {
        Record(Worker::kNoPeer,
               [server = _serverId, user](Transaction& transaction) { MarkOffline(transaction, server, user); });
    });
    Beat();
}

void Presence::GoOnline(Peer& peer, const User& user) {
    // Each going online also costs a going offline, which cannot be turned away.
    RefuseUnless(_storage.HasRoomFor(peer.Id()), protocol::Failure::kUnavailable, "The server is too busy");
    _sessions.GoOnline(peer);
    Record(peer.Id(),
           [server = _serverId, user](Transaction& transaction) { MarkOnline(transaction, server, user.id); });
}

// A failure is left to the next beat.
void Presence::Record(PeerId owner, std::function<void(Transaction&)> work) {
    _storage.Submit(owner, Storage::Access::Write, std::move(work), [] {}, [](const protocol::Failure&) {});
}

void Presence::Beat() {
    const auto awaitNext = [this](const auto&...) { _timer.Start(kHeartbeatSeconds, [this] { Beat(); }); };
    _storage.Submit(
        Worker::kNoPeer, Storage::Access::Write,
        [server = _serverId, online = _sessions.OnlineUsers()](Transaction& transaction) {
            RenewPresence(transaction, server, online);
        },
        awaitNext, awaitNext);
}

}  // namespace korvalen::server
