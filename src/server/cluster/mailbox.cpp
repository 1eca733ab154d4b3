/*
 * Turns notices from the listening thread into collections on the network thread, and lets one
 * collection run at a time. Three flags carry what must wait: a collection under way, news that
 * came during it, and news that came before the server was sure of its id.
 */
#include "server/cluster/mailbox.h"

#include "server/cluster/mail.h"

namespace korvalen::server {

namespace {

constexpr double kSecondsBetweenLooks = 3;

}  // namespace

Mailbox::Mailbox(protocol::EventLoop& loop, Storage& storage, Courier& courier, Heartbeat& heartbeat,
                 std::string serverId, const std::string& databaseUrl)
    : _loop(loop),
      _storage(storage),
      _courier(courier),
      _heartbeat(heartbeat),
      _serverId(std::move(serverId)),
      _listener(databaseUrl, MailChannel(_serverId), kSecondsBetweenLooks,
                [this, collect = _lifetime.Guard([this] { Collect(); })] { _loop.Post(collect); }) {
    // The heartbeat raises this only once it is sure, so a collection that was held back can now
    // go ahead.
    heartbeat.beaten.Subscribe(_lifetime, [this] {
        if (std::exchange(_isHeldBack, false)) Collect();
    });
}

// One collection at a time, and one more for whatever news comes during it.
void Mailbox::Collect() {
    if (!_heartbeat.IsSure()) {
        _isHeldBack = true;
        return;
    }
    if (std::exchange(_isCollecting, true)) {
        _isWanted = true;
        return;
    }
    // Runs after a failure too; otherwise the collecting flag would stay set and no mail would be
    // taken again.
    const auto done = [this] {
        _isCollecting = false;
        if (std::exchange(_isWanted, false)) Collect();
    };
    _storage.Run(
        Worker::kNoPeer, Storage::Access::Write,
        [server = _serverId](Transaction& transaction) { return TakeMail(transaction, server); },
        [this, done](const std::vector<Letter>& letters) {
            for (const Letter& letter : letters) _courier.Deliver(letter);
            done();
        },
        [done](const protocol::Failure&) { done(); });
}

}  // namespace korvalen::server
