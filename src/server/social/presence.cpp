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

// When this server has not reached the database for a while, as while that restarts, others may not have either, and
// their heartbeats look old until they beat again. So their users are taken offline only by a beat that comes on time
// after another that did.
void Presence::Beat() {
    const auto awaitNext = [this](std::optional<DateTime> beat, bool isOnTime) {
        _lastBeat = beat;
        _wasOnTime = isOnTime;
        _timer.Start(kHeartbeatSeconds, [this] { Beat(); });
    };
    _storage.Run(
        Worker::kNoPeer, Storage::Access::Write,
        [server = _server, online = _sessions.OnlineUsers(), last = _lastBeat,
         wasOnTime = _wasOnTime](Transaction& transaction) {
            const bool isOnTime = last && transaction.now.SecondsSince(*last) <= 2 * kHeartbeatSeconds;
            RenewPresence(transaction, server.id, online, wasOnTime && isOnTime);
            BeatServer(transaction, server);
            return std::pair(transaction.now, isOnTime);
        },
        [awaitNext](std::pair<DateTime, bool> beat) { awaitNext(beat.first, beat.second); },
        [awaitNext](const protocol::Failure&) { awaitNext(std::nullopt, false); });
}

}  // namespace korvalen::server
