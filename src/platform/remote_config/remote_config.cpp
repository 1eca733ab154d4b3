/*
 * Asks a server for its configuration values and answers lookups from the activated values before
 * the defaults. An answer lands in _fetched, where lookups do not see it until ActivateFetched
 * copies it. A failed fetch leaves the earlier values in place.
 */
#include "platform/remote_config/remote_config.h"

#include <charconv>

namespace korvalen {

RemoteConfig::RemoteConfig(Network& network, ServerDirectory& servers) : _servers(servers), _connection(network) {
    _connection.closed.Subscribe(_lifetime, [this](const protocol::Disconnection&) { _servers.ReportLost(_server); });
}

void RemoteConfig::Fetch(std::function<void()> onComplete, double timeoutSeconds) {
    // The status is set and the connection dropped before onComplete runs, so the callback already
    // sees the outcome.
    const auto finish = [this, onComplete = std::move(onComplete)](FetchStatus status, std::string failureReason) {
        _status = status;
        _failureReason = std::move(failureReason);
        _connection.Disconnect();
        onComplete();
    };
    _status = FetchStatus::Pending;
    // Remembered so that a loss is reported against the server that was asked, even if the
    // directory's current one has changed since.
    _server = _servers.Current();
    _connection.Connect(_server);
    _connection.Ask(
        protocol::FetchRemoteConfig{},
        [this, finish](protocol::ConfigValues values) {
            _fetched = std::move(values);
            finish(FetchStatus::Success, {});
        },
        [finish](const protocol::Failure& failure) { finish(FetchStatus::Failure, failure.message); }, timeoutSeconds);
}

std::string RemoteConfig::GetText(const std::string& key) const {
    for (const protocol::ConfigValues* values : {&_active, &_defaults}) {
        if (const auto value = values->find(key); value != values->end()) return value->second;
    }
    return {};
}

int64_t RemoteConfig::GetInt64(const std::string& key) const {
    const std::string text = GetText(key);
    const char* end = text.data() + text.size();
    int64_t value = 0;
    // The whole text must be a number: "12" gives 12, but "12a" stops before the end and gives 0.
    // A number too large for 64 bits leaves value at 0.
    return std::from_chars(text.data(), end, value).ptr == end ? value : 0;
}

}  // namespace korvalen
