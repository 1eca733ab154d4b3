#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/server_options.h"

namespace korvalen {
class AssetStore;
class Clock;
}  // namespace korvalen

namespace korvalen::server {

// The whole server. It accepts connections from construction to destruction, on threads of its own: the main network
// thread, where every service lives, others beside it that run matches, and workers for the database, TLS handshakes
// and password hashing.
class Server {
public:
    // Told once, on the network thread, when the server stops serving of its own accord, with the one line that says
    // why; the server is then to be destroyed.
    using FaultHandler = std::function<void(const std::string& reason)>;

    // Throws std::runtime_error with a one-line reason when it cannot start. The clock is read from several threads.
    Server(const ServerOptions& options, const AssetStore& assets, const Clock& clock, FaultHandler onFault = {});
    ~Server();

    // With the port that it really has.
    const protocol::HostAndPort& Address() const;
    const std::string& Fingerprint() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace korvalen::server
