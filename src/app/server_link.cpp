#include "app/server_link.h"

#include <csignal>

#include "engine/host/application.h"
#include "platform/net/nearest_servers.h"
#include "platform/remote_config/remote_config.h"
#include "platform/rooms/room_client.h"
#include "server/server.h"

namespace korvalen {

namespace {

// The servers that the given one listed, for a start at which it is down. Its own server needs none.
constexpr char kListFileName[] = "servers.json";

}  // namespace

ServerLink::ServerLink(Application& application, const GameOptions& options, const Path& dataFolder) {
    // A connection that the other end has closed is an error to handle, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);

    Scene& scene = application.GetScene();
    ServerEndpoint given;
    std::optional<Path> listFile;
    if (options.server) {
        given = {*options.server, options.fingerprint};
        listFile = dataFolder / kListFileName;
    } else {
        const server::ServerOptions embedded{.dataFolder = dataFolder / "server", .isInGame = true};
        _embeddedServer = std::make_unique<server::Server>(embedded, scene.Assets(), scene.GetClock());
        given = {_embeddedServer->Address(), _embeddedServer->Fingerprint()};
    }
    _servers = std::make_unique<NearestServers>(_network, given, _machineClock, std::move(listFile));
    _device = {.applicationVersion = KORVALEN_VERSION,
               .isNetworkReachable = [this] { return HasNetworkFor(_servers->Current().address.host); }};
    _rooms = std::make_unique<RoomClient>(_network, *_servers, scene.GetClock());
    _remoteConfig = std::make_unique<RemoteConfig>(_network, *_servers);

    scene.Services().Provide<Network>(_network);
    scene.Services().Provide<ServerDirectory>(*_servers);
    scene.Services().Provide<const ServerEndpoint>(_servers->Current());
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
