#include "server/social/presence.h"

#include "server/social/presence_table.h"

namespace korvalen::server {

namespace {

constexpr double kHeartbeatSeconds = 5;

}  // namespace

Presence::Presence(protocol::EventLoop& loop, Sessions& sessions, Storage& storage, ServerRecord server)
    : _sessions(sessions), _storage(storage), _server(std::move(server)), _timer(loop) {
    _sessions.wentOffline.Subscribe(_lifetime, [this](const protocol::UserId& user) {
        Record(Worker::kNoPeer,
               [server = _server.id, user](Transaction& transaction) { MarkOffline(transaction, server, user); });
    });
    Beat();
}

// The storage finishes this after the network thread has stopped.
Presence::~Presence() {
    Record(Worker::kNoPeer, [server = _server.id](Transaction& transaction) { RemoveServer(transaction, server); });
}

void Presence::GoOnline(Peer& peer, const User& user) {
    // Each going online also costs a going offline, which cannot be turned away.
    RefuseUnless(_storage.HasRoomFor(peer.Id()), protocol::Failure::kUnavailable, "The server is too busy");
    _sessions.GoOnline(peer);
    Record(peer.Id(),
           [server = _server.id, user](Transaction& transaction) { MarkOnline(transaction, server, user.id); });
}

// A failure is left to the next beat.
void Presence::Record(PeerId owner, std::function<void(Transaction&)> work) {
    _storage.Submit(owner, Storage::Access::Write, std::move(work), [] {}, [](const protocol::Failure&) {});
}

// After a beat that failed, as while the database restarts, every other server's heartbeat may look old, so they are
// given one beat's time to come back before their users are taken offline.
void Presence::Beat() {
    const auto awaitNext = [this](bool isCutOff) {
        _isCutOff = isCutOff;
        _timer.Start(kHeartbeatSeconds, [this] { Beat(); });
    };
    _storage.Submit(
        Worker::kNoPeer, Storage::Access::Write,
        [server = _server, online = _sessions.OnlineUsers(), judgesOthers = !_isCutOff](Transaction& transaction) {
            RenewPresence(transaction, server.id, online, judgesOthers);
            BeatServer(transaction, server);
        },
        [awaitNext] { awaitNext(false); }, [awaitNext](const protocol::Failure&) { awaitNext(true); });
}

}  // namespace korvalen::server
