#include "server/cluster/heartbeat.h"

#include <cmath>

#include "base/log.h"
#include "server/social/presence_table.h"

namespace korvalen::server {

namespace {

// Each turn of judging lets this many players go, so that a beat waits behind one short turn at most.
constexpr int kMostLetGoAtOnce = 32;

// NTP keeps clocks within milliseconds of each other; a second is far from that and still far below the lifetime of a
// heartbeat.
constexpr double kMostClockOffsetSeconds = 1;

// A copy that is up beats twice meanwhile.
constexpr double kDoubtSeconds = 2 * kHeartbeatSeconds;

// To within half the round trip.
std::optional<double> ClockOffset(Database& database, const Clock& clock) {
    const DateTime asked = clock.UtcNow();
    const std::optional<DateTime> theirs = database.UtcNow();
    const DateTime answered = clock.UtcNow();
    if (!theirs) return std::nullopt;
    return theirs->SecondsSince(asked.AddSeconds(answered.SecondsSince(asked) / 2));
}

}  // namespace

Heartbeat::Heartbeat(protocol::EventLoop& loop, std::unique_ptr<Database> database, Sessions& sessions,
                     const Clock& clock, const Limits& limits, ServerRecord server)
    : _database(std::move(database)),
      _sessions(sessions),
      _storage(*_database, sessions, clock, loop, limits, server.id),
      _clock(clock),
      _server(std::move(server)),
      _timer(loop) {
    Reading reading;
    _database->Transact(Storage::Access::Independent, [&] {
        Transaction transaction{*_database, _clock.UtcNow()};
        reading = BeatAndRead(transaction, _server, false, _clock);
    });
    Settle(reading);
    _timer.Start(kHeartbeatSeconds, [this] { Beat(); });
    if (_isSure) Judge();
}

// This server first, so that a game that reached it by another address knows which entry it is.
std::vector<protocol::ServerEntry> Heartbeat::ServersUp() const {
    std::vector<protocol::ServerEntry> servers{_server.entry};
    for (const protocol::ServerEntry& server : _serversUp) {
        if (server.address != _server.entry.address) servers.push_back(server);
    }
    return servers;
}

void Heartbeat::Beat() {
    const auto next = [this] {
        _timer.Start(kHeartbeatSeconds, [this] { Beat(); });
        if (!_isSure) return;
        beaten.Raise();
        Judge();
    };
    _storage.Run(
        Worker::kNoPeer, Storage::Access::Independent,
        [server = _server, hasBeaten = _hasBeaten, &clock = _clock](Transaction& transaction) {
            return BeatAndRead(transaction, server, hasBeaten, clock);
        },
        [this, next](const Reading& reading) {
            if (Settle(reading)) next();
        },
        [next](const protocol::Failure&) { next(); });
}

Heartbeat::Reading Heartbeat::BeatAndRead(Transaction& transaction, const ServerRecord& server, bool hasBeaten,
                                          const Clock& clock) {
    const IdCheck check = BeatServer(transaction, server, hasBeaten);
    return {transaction.now, check, server::ServersUp(transaction), ClockOffset(transaction.database, clock)};
}

bool Heartbeat::Settle(const Reading& reading) {
    switch (reading.idCheck) {
        case IdCheck::Copy:
            _isSure = false;
            idTaken.Raise();
            return false;
        case IdCheck::Original:
            log::Warning("Another process beats under this server's id, from a copy of its data folder; it is to stop");
            if (!_isSure) _doubtfulSince = reading.now;
            break;
        case IdCheck::Doubtful: _doubtfulSince = reading.now; break;
        case IdCheck::Alone: break;
    }
    _hasBeaten = true;
    _isSure = _isSure || !_doubtfulSince || reading.now.SecondsSince(*_doubtfulSince) >= kDoubtSeconds;
    _serversUp = reading.serversUp;
    if (reading.clockOffset) CheckClock(*reading.clockOffset);
    return true;
}

// Turn after turn while players are left, each behind the beat that may have come meanwhile.
void Heartbeat::Judge() {
    if (std::exchange(_isJudging, true)) return;
    const auto done = [this](bool isLeft) {
        _isJudging = false;
        if (isLeft) Judge();
    };
    _storage.Run(
        Worker::kNoPeer, Storage::Access::Write,
        [server = _server.id, here = _sessions.OnlineUsers()](Transaction& transaction) {
            return LetGoAtServersDown(transaction, server, here, kMostLetGoAtOnce);
        },
        done, [done](const protocol::Failure&) { done(false); });
}

void Heartbeat::CheckClock(double offset) {
    const double difference = std::abs(offset);
    if (!_isClockOff && difference > kMostClockOffsetSeconds) {
        _isClockOff = true;
        log::Warning(
            "This server's clock is {:.1f} s {} the database's. Servers that share a database must keep their clocks "
            "in step (NTP), or they take each other's players offline and each other's rooms",
            difference, offset > 0 ? "behind" : "ahead of");
    } else if (_isClockOff && difference < kMostClockOffsetSeconds / 2) {
        _isClockOff = false;
        log::Info("This server's clock agrees with the database's again");
    }
}

}  // namespace korvalen::server
