#pragma once

#include <stdexcept>

#include <arpa/inet.h>

#include "protocol/transport/address.h"

namespace korvalen::load {

// These tools are for a server on this machine, so they take nothing else.
inline protocol::HostAndPort ParseLoopback(const std::string& text) {
    protocol::HostAndPort server = protocol::HostAndPort::Parse(text).value_or(protocol::HostAndPort{});
    if (server.host == "localhost") return {"127.0.0.1", server.port};

    protocol::Address address{.isV6 = server.host.find(':') != std::string::npos};
    const bool isNumber = inet_pton(address.isV6 ? AF_INET6 : AF_INET, server.host.c_str(), address.ip.data()) == 1;
    if (!isNumber || !address.IsLoopback()) throw std::runtime_error("--server must be a loopback HOST:PORT");
    return server;
}

}  // namespace korvalen::load
