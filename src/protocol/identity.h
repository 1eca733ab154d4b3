#pragma once

#include <string>

namespace korvalen::protocol {

// Names an account. The server chooses it; it is public.
using UserId = std::string;
constexpr size_t kLongestUserId = 64;

// Proves a user id to any server of the same installation. A login hands it out; it is secret, and opaque to the game.
using Ticket = std::string;
constexpr size_t kLongestTicket = 256;

}  // namespace korvalen::protocol
