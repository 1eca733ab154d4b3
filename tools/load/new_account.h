/*
 * Makes a login from fresh random strings, so that repeats are practically impossible.
 */
#pragma once

#include "protocol/backend/backend_messages.h"
#include "protocol/secrets.h"

namespace korvalen::load {

inline protocol::LogIn NewAccount() {
    return {"load" + protocol::SecureRandomHex(12), protocol::SecureRandomHex(16), true};
}

}  // namespace korvalen::load
