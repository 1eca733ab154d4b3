#include "app/server_link.h"

#include <csignal>

#include "engine/host/application.h"
#include "platform/remote_config/remote_config.h"
#include "platform/rooms/room_client.h"
#include "server/server.h"

namespace korvalen {

ServerLink::ServerLink(Application& application, const GameOptions& options, const Path& dataFolder) {
    // A connection that the other end has closed is an error to handle, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);

    Scene& scene = application.GetScene();
    if (options.server) {
        _endpoint = {*options.server, options.fingerprint};
    } else {
        const server::ServerOptions embedded{.dataFolder = dataFolder / "server"};
        _embeddedServer = std::make_unique<server::Server>(embedded, scene.Assets(), scene.GetClock());
        _endpoint = {_embeddedServer->Address(), _embeddedServer->Fingerprint()};
    }
    _device = {.applicationVersion = KORVALEN_VERSION,
               .isNetworkReachable = [this] { return HasNetworkFor(_endpoint.address.host); }};
    _servers = std::make_unique<FixedServerDirectory>(_endpoint);
    _rooms = std::make_unique<RoomClient>(_network, *_servers, scene.GetClock());
    _remoteConfig = std::make_unique<RemoteConfig>(_network, _endpoint);

    scene.Services().Provide<Network>(_network);
    scene.Services().Provide<ServerEndpoint>(_endpoint);
    scene.Services().Provide<RoomNetwork>(*_rooms);
    scene.Services().Provide<RemoteConfig>(*_remoteConfig);
    scene.Services().Provide<Device>(_device);
    application.onFrame.Subscribe(*this, [this] {
        _network.Poll();
        _rooms->Poll();
    });
}

ServerLink::~ServerLink() = default;

}  // namespace korvalen
