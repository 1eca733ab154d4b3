#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "base/clock.h"
#include "platform/net/network.h"
#include "server/server.h"
#include "support/temporary_folder.h"

namespace korvalen {

// The machine's clock, plus whatever a test has skipped. Safe from any thread.
class SkippingClock final : public Clock {
public:
    void Skip(double seconds) { _skipped += seconds; }

    double Seconds() const override { return _system.Seconds() + _skipped; }
    DateTime Now() const override { return _system.Now().AddSeconds(_skipped); }
    DateTime UtcNow() const override { return _system.UtcNow().AddSeconds(_skipped); }

private:
    SystemClock _system;
    std::atomic<double> _skipped = 0;
};

// Tests' servers spread their matches over this many network threads, unless they are given more.
constexpr int kTestNetworkThreads = 3;

// A real server on a free loopback port, with its data in a temporary folder. It runs from construction.
class TestServer {
public:
    explicit TestServer(server::ServerOptions options = {});

    // It comes back with the same address, certificate and data.
    void Stop() { _server.reset(); }
    void Start();
    void Restart();

    const ServerEndpoint& Endpoint() const { return _endpoint; }
    const Path& DataFolder() const { return _folder.Root(); }
    SkippingClock& Time() { return _clock; }

    // Why the server stopped of its own accord, if it did. Safe from any thread.
    std::optional<std::string> Fault() const;

private:
    TemporaryFolder _folder;
    mutable std::mutex _faultMutex;
    std::optional<std::string> _fault;
    SkippingClock _clock;
    server::ServerOptions _options;
    ServerEndpoint _endpoint;
    std::unique_ptr<server::Server> _server;
};

}  // namespace korvalen
