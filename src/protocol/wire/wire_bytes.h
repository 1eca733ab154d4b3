#pragma once

#include <stdexcept>

#include "base/bytes.h"

namespace korvalen::protocol {

// The other end broke the protocol. When it escapes from a message handler, that connection is closed.
class MalformedMessage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void RequireWellFormed(bool condition, const char* problem) {
    if (!condition) throw MalformedMessage(problem);
}

// Appends the wire's primitives: numbers at seven bits a byte, lowest first, and runs of bytes.
class WireWriter {
public:
    explicit WireWriter(Bytes& bytes) : _bytes(bytes) {}

    void Unsigned(uint64_t value);
    void Signed(int64_t value);
    void Raw(ByteView bytes);
    void Block(ByteView bytes);  // preceded by its size

private:
    Bytes& _bytes;
};

// Reads what a WireWriter wrote, and throws MalformedMessage rather than read past the end.
class WireReader {
public:
    explicit WireReader(ByteView bytes) : _rest(bytes) {}

    uint64_t Unsigned();
    int64_t Signed();
    ByteView Raw(uint64_t size);
    ByteView Block() { return Raw(Unsigned()); }
    void CopyTo(std::span<uint8_t> destination);

    size_t Remaining() const { return _rest.size(); }

private:
    ByteView _rest;
};

}  // namespace korvalen::protocol
