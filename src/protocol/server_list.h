#pragma once

#include "protocol/rooms/region.h"
#include "protocol/transport/address.h"
#include "protocol/wire/message.h"

namespace korvalen::protocol {

// One of the servers that share a database, as the others vouch for it.
struct ServerEntry {
    Region region = Region::None;
    HostAndPort address;
    // The SHA-256 of its certificate, in hexadecimal; empty when the system's authorities vouch for it.
    std::string fingerprint;

    bool operator==(const ServerEntry&) const = default;
    void Describe(auto& fields) { fields(region, AtMost(address.host, 255), address.port, AtMost(fingerprint, 128)); }
};

// The servers that are up, the one asked first. Needs no login.
struct ListServers {
    static constexpr MessageType kType = TypeOf(Topic::RemoteConfig, 1);
    using Reply = std::vector<ServerEntry>;
};

}  // namespace korvalen::protocol
