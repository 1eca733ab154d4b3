#include "server/test_server.h"

#include "base/asset_store.h"

namespace korvalen {

TestServer::TestServer(server::ServerOptions options) : _options(std::move(options)) {
    _options.dataFolder = _folder.Root();
    Start();
}

void TestServer::Start() {
    _server = std::make_unique<server::Server>(_options, AssetStore::Shipped(), _clock);
    _options.listen = _server->Address();
    _endpoint = {_server->Address(), _server->Fingerprint()};
}

void TestServer::Restart() {
    Stop();
    Start();
}

}  // namespace korvalen
