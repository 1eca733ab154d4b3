#pragma once

#include <algorithm>

#include <asio/ip/address.hpp>

#include "protocol/transport/address.h"

// For the sockets' sources only.
namespace korvalen::protocol {

// An IPv4 client of a socket that listens on both families is given its plain IPv4 address.
template <class Endpoint>
Address FromAsio(const Endpoint& endpoint) {
    asio::ip::address ip = endpoint.address();
    if (ip.is_v6() && ip.to_v6().is_v4_mapped()) ip = asio::ip::make_address_v4(asio::ip::v4_mapped, ip.to_v6());

    Address address{.isV6 = ip.is_v6(), .port = endpoint.port()};
    if (address.isV6) {
        std::ranges::copy(ip.to_v6().to_bytes(), address.ip.begin());
    } else {
        std::ranges::copy(ip.to_v4().to_bytes(), address.ip.begin());
    }
    return address;
}

inline asio::ip::address ToAsio(const Address& address, bool forV6Socket) {
    if (address.isV6) return asio::ip::address_v6(address.ip);
    const asio::ip::address_v4 v4({address.ip[0], address.ip[1], address.ip[2], address.ip[3]});
    if (forV6Socket) return asio::ip::make_address_v6(asio::ip::v4_mapped, v4);
    return v4;
}

}  // namespace korvalen::protocol
