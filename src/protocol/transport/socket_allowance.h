#pragma once

namespace korvalen::protocol {

// Lets the process open as many sockets as the system permits. Each player takes a few, and the usual allowance is
// about a thousand.
void AllowManySockets();

}  // namespace korvalen::protocol
