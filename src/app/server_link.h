#pragma once

#include <memory>

#include "app/game_options.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/lifetime.h"
#include "platform/device.h"
#include "platform/net/network.h"

namespace korvalen {

namespace server {
class Server;
}  // namespace server

class Application;
class NearestServers;
class RemoteConfig;
class RoomNetwork;

// The game's way to its servers: the one named in the options, or else one of its own on loopback, and those that it
// lists, which are kept in the data folder for the next start that names the same one. It provides the Network,
// ServerDirectory, ServerEndpoint (the current server), RoomNetwork, RemoteConfig and Device services, and polls the
// network in every frame.
class ServerLink : private Lifetime {
public:
    ServerLink(Application& application, const GameOptions& options, const Path& dataFolder);
    ~ServerLink();

private:
    std::unique_ptr<server::Server> _embeddedServer;
    // Round trips are timed on it, whatever the game's clock does.
    SystemClock _machineClock;
    Device _device;
    Network _network;
    std::unique_ptr<NearestServers> _servers;
    std::unique_ptr<RoomNetwork> _rooms;
    std::unique_ptr<RemoteConfig> _remoteConfig;
};

}  // namespace korvalen
