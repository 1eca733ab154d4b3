#pragma once

#include <optional>

#include "base/bytes.h"

namespace korvalen {

// Protects secrets with a key that never leaves the device.
class KeyStore {
public:
    virtual Bytes Seal(ByteView plain) const = 0;

    // Nothing for bytes that were changed, or sealed elsewhere.
    virtual std::optional<Bytes> Open(ByteView sealed) const = 0;

protected:
    ~KeyStore() = default;
};

}  // namespace korvalen
