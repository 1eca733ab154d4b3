/*
 * Converts addresses to text and back: an IPv6 host has brackets in text and none in the struct,
 * which keeps its colons apart from the port's.
 */
#include "protocol/transport/address.h"

#include <charconv>

#include <arpa/inet.h>
#include <fmt/core.h>

namespace korvalen::protocol {

std::optional<HostAndPort> HostAndPort::Parse(std::string_view text) {
    // The last colon, as an IPv6 host has its own: "[::1]:7777" splits into "[::1]" and "7777".
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;

    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) {
        // For a lone "[" the length wraps round, substr yields an empty host, and the check below
        // refuses it.
        host = host.substr(1, host.size() - 2);
    } else if (host.find(':') != std::string_view::npos) {
        // In "::1:7777" the port cannot be told from a part of the host.
        return std::nullopt;
    }

    uint16_t port = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, port);
    // from_chars reports an error for no digits or a value above 65535; stopping early means
    // trailing text, as in "80x".
    if (host.empty() || error != std::errc() || stop != end) return std::nullopt;
    return HostAndPort{std::string(host), port};
}

std::string HostAndPort::ToString() const {
    const bool isV6 = host.find(':') != std::string::npos;
    return isV6 ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

std::string Address::Host() const {
    char text[INET6_ADDRSTRLEN];
    return inet_ntop(isV6 ? AF_INET6 : AF_INET, ip.data(), text, sizeof text);
}

bool Address::IsLoopback() const {
    return isV6 ? ip == decltype(ip){0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1} : ip[0] == 127;
}

}  // namespace korvalen::protocol
