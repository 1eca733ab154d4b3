#pragma once

#include <string>

#include "base/bytes.h"

namespace korvalen::protocol {

// To be called before any other use of libsodium. Safe from any thread, any number of times.
void StartCryptography();

// From the system's cryptographic source.
Bytes SecureRandomBytes(size_t count);
std::string SecureRandomHex(size_t byteCount);

}  // namespace korvalen::protocol
