#pragma once

#include <string>

namespace korvalen {
class Clock;
}

namespace korvalen::protocol {
class DatagramSocket;
class EventLoop;
}  // namespace korvalen::protocol

namespace korvalen::server {

class Router;
class Tickets;
struct ServerOptions;

// What the server gives each of its services. A service is an object that registers its handlers with the router when
// it is constructed, and from then on lives on the network thread, which it must never block. All of this outlives it.
struct ServiceContext {
    const ServerOptions& options;
    // This server's among those that share the database.
    const std::string& serverId;
    const Clock& clock;
    protocol::EventLoop& loop;
    protocol::DatagramSocket& datagrams;
    Router& router;
    const Tickets& tickets;
};

}  // namespace korvalen::server
