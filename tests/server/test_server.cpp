/*
 * Runs a real server for a test and starts it again from the same stored options, folder and
 * clock.
 */
#include "server/test_server.h"

#include <algorithm>

#include "base/asset_store.h"

namespace korvalen {

TestServer::TestServer(server::ServerOptions options) : _options(std::move(options)) {
    _options.dataFolder = _folder.Root();
    // A floor, not a fixed number: 1 becomes 3, while 8 stays 8.
    _options.networkThreads = std::max(_options.networkThreads, kTestNetworkThreads);
    // The servers that share a test's database are all on this machine.
    if (!_options.database.empty() && _options.publicAddress.host.empty()) {
        _options.publicAddress = {_options.listen.host, 0};
    }
    Start();
}

void TestServer::Start() {
    _server =
        std::make_unique<server::Server>(_options, AssetStore::Shipped(), _clock, [this](const std::string& reason) {
            const std::lock_guard lock(_faultMutex);
            _fault = reason;
        });
    // Keeps the address that the server really got, so that a restart listens there again.
    _options.listen = _server->Address();
    _endpoint = {_server->Address(), _server->Fingerprint()};
}

void TestServer::Restart() {
    // The old server must be gone first, as the new one takes its address.
    Stop();
    Start();
}

std::optional<std::string> TestServer::Fault() const {
    const std::lock_guard lock(_faultMutex);
    return _fault;
}

}  // namespace korvalen
