#pragma once

#include <cstdint>

namespace korvalen {

// A loopback port that is free for TCP and UDP now, for a server whose address must be known before it starts.
uint16_t FreePort();

}  // namespace korvalen
