#pragma once

#include "platform/keys/key_store.h"
#include "platform/keys/secret_key.h"

namespace korvalen {

// The desktop's key store: a file that only its owner can read. Throws FileError.
class KeyFile final : public KeyStore {
public:
    explicit KeyFile(const Path& file) : _key(LoadOrCreateKey(file)) {}

    Bytes Seal(ByteView plain) const override { return SealWith(_key, plain); }
    std::optional<Bytes> Open(ByteView sealed) const override { return OpenWith(_key, sealed); }

private:
    SecretKey _key;
};

}  // namespace korvalen
