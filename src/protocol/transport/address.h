#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvalen::protocol {

// A socket or certificate cannot be set up. The message is one line.
class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A host, by name or number, and a port.
struct HostAndPort {
    std::string host;
    uint16_t port = 0;

    // "example.org:7777", "10.0.0.1:7777" or "[::1]:7777"; nothing for any other text.
    static std::optional<HostAndPort> Parse(std::string_view text);
    std::string ToString() const;

    bool operator==(const HostAndPort&) const = default;
};

// The numeric address of a socket.
struct Address {
    std::array<uint8_t, 16> ip{};  // an IPv4 address takes the first four bytes
    bool isV6 = false;
    uint16_t port = 0;

    std::string Host() const;
    std::string ToString() const { return HostAndPort{Host(), port}.ToString(); }
    bool IsLoopback() const;

    auto operator<=>(const Address&) const = default;
};

}  // namespace korvalen::protocol
