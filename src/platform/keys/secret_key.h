#pragma once

#include <optional>

#include "base/files.h"
#include "protocol/backend/backend_messages.h"

namespace korvalen {

using SecretKey = protocol::LoginSecret;

// A random key that is made on first use, in a file that only its owner can read. Throws FileError.
SecretKey LoadOrCreateKey(const Path& file);

// Authenticated encryption. Opening gives nothing unless the bytes are just as they were sealed, under the same key.
Bytes SealWith(const SecretKey& key, ByteView plain);
std::optional<Bytes> OpenWith(const SecretKey& key, ByteView sealed);

}  // namespace korvalen
