#pragma once

namespace korvalen::protocol {

// Lets the process open as many sockets as the system permits, and says how many files it may now have open. Each
// player takes a few, and the usual allowance is about a thousand.
int AllowManySockets();

}  // namespace korvalen::protocol
