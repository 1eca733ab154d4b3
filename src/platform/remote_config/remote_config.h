#pragma once

#include "platform/net/server_connection.h"
#include "platform/net/server_directory.h"
#include "protocol/remote_config_messages.h"

namespace korvalen {

enum class FetchStatus { NotFetched, Pending, Success, Failure };

// The values that a server's operator sets for every game that connects to it, fetched from the directory's current
// server, to which a server that cannot be reached is reported. Main thread only; the directory outlives it.
class RemoteConfig {
public:
    static constexpr double kFetchTimeoutSeconds = 5;

    RemoteConfig(Network& network, ServerDirectory& servers);

    void SetDefaults(protocol::ConfigValues defaults) { _defaults = std::move(defaults); }

    // Always asks the server afresh, and always completes, from Network::Poll, unless another fetch replaces it.
    void Fetch(std::function<void()> onComplete, double timeoutSeconds = kFetchTimeoutSeconds);
    FetchStatus LastFetchStatus() const { return _status; }
    const std::string& LastFetchFailureReason() const { return _failureReason; }

    // Fetched values are not read until this is called.
    void ActivateFetched() { _active = _fetched; }

    // The activated value, else the default, else the empty text. As a number, any other text is 0.
    std::string GetText(const std::string& key) const;
    int64_t GetInt64(const std::string& key) const;

private:
    ServerDirectory& _servers;
    ServerEndpoint _server;  // of the last fetch
    ServerConnection _connection;
    FetchStatus _status = FetchStatus::NotFetched;
    std::string _failureReason;
    protocol::ConfigValues _defaults;
    protocol::ConfigValues _fetched;
    protocol::ConfigValues _active;
    Lifetime _lifetime;
};

}  // namespace korvalen
