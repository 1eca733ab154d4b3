#include "probe/watch.h"

#include "load/new_account.h"
#include "protocol/backend/service_message.h"

namespace korvalen::probe {

using protocol::service::kRequestJoinTeam;

Watch::Watch(Bench& bench) : _bench(bench), _sender(bench), _receiver(bench) {
    _sender.Befriend(_receiver);
    _receiver.Heard().Subscribe(_lifetime, [this](const protocol::ServiceMessage& message) {
        if (message.type != kRequestJoinTeam || !_noticeSentAt) return;
        Note(_seen.slowestNoticeMs, *std::exchange(_noticeSentAt, std::nullopt), false);
        ++_seen.notices;
    });
    _bench.onPoll = [this](double now) { Poll(now); };
}

void Watch::Begin() {
    _seen = {};
    _isWatching = true;
    _begunAt = _bench.clock.Seconds();
}

Bystanders Watch::End() {
    _bench.PollFor(_begunAt + kLeastSeconds - _bench.clock.Seconds());
    _isWatching = false;
    _bench.PollUntil([&] { return _logins.empty() && !_noticeSentAt; }, kPatienceSeconds * 2);
    return _seen;
}

void Watch::Poll(double now) {
    if (_noticeSentAt && now - *_noticeSentAt > kPatienceSeconds) {
        Note(_seen.slowestNoticeMs, *std::exchange(_noticeSentAt, std::nullopt), true);
    }
    if (!_isWatching) return;
    if (now >= _nextLogin) StartLogin(now);
    if (now >= _nextNotice && !_noticeSentAt) StartNotice(now);
}

void Watch::StartLogin(double now) {
    _nextLogin = now + kLoginEverySeconds;
    const auto login = _logins.emplace(_logins.end(), _bench.network, now);
    const auto end = [this, login](bool hasFailed) {
        Note(_seen.slowestLoginMs, login->startedAt, hasFailed);
        if (!hasFailed) ++_seen.logins;
        _logins.erase(login);
    };
    login->connection.Connect(_bench.server);
    login->connection.Ask(
        load::NewAccount(), [end](const protocol::LoggedIn&) { end(false); },
        [end](const protocol::Failure&) { end(true); }, kPatienceSeconds);
}

void Watch::StartNotice(double now) {
    _nextNotice = now + kNoticeEverySeconds;
    _noticeSentAt = now;
    _sender.Notify(_receiver, kRequestJoinTeam, [this](const protocol::Failure&) {
        if (_noticeSentAt) Note(_seen.slowestNoticeMs, *std::exchange(_noticeSentAt, std::nullopt), true);
    });
}

void Watch::Note(double& slowest, double startedAt, bool hasFailed) {
    slowest = std::max(slowest, (_bench.clock.Seconds() - startedAt) * 1000);
    if (hasFailed) ++_seen.failures;
}

}  // namespace korvalen::probe
