/*
 * Hands out random bytes from libsodium, starting the library on the way, so that callers of
 * either function need no start-up step.
 */
#include "protocol/secrets.h"

#include <stdexcept>

#include <sodium.h>

namespace korvalen::protocol {

void StartCryptography() {
    // A static is initialised once even when threads race here; a failure is remembered, so later
    // calls throw too.
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("Cannot start libsodium");
}

Bytes SecureRandomBytes(size_t count) {
    StartCryptography();
    Bytes bytes(count);
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

std::string SecureRandomHex(size_t byteCount) {
    return ToHex(SecureRandomBytes(byteCount));
}

}  // namespace korvalen::protocol
