#pragma once

#include "base/bytes.h"

namespace korvalen::sim {

// CRC-64 with the Jones polynomial: reflected, starting from zero, without a final exclusive or.
uint64_t Crc64(ByteView bytes);

}  // namespace korvalen::sim
