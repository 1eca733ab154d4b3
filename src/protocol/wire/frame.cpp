/*
 * Packs messages into size-prefixed frames and cuts a received stream back into them. FrameReader
 * leaves a returned frame in its buffer and only counts it as consumed, because the body is a view
 * into that buffer.
 */
#include "protocol/wire/frame.h"

#include "protocol/wire/codec.h"

namespace korvalen::protocol {

namespace {

constexpr size_t kSizeBytes = 4;

size_t ReadSize(ByteView bytes) {
    uint32_t size = 0;
    // The bytes 2C 01 00 00 give 0x2C + 0x100 = 300.
    for (size_t index = 0; index < kSizeBytes; ++index) size |= static_cast<uint32_t>(bytes[index]) << 8 * index;
    return size;
}

}  // namespace

Bytes BeginFrame(MessageType type, RequestId request) {
    Bytes frame(kSizeBytes);
    Encoder{frame}(type, request);
    return frame;
}

void FinishFrame(Bytes& frame) {
    // The size leaves out its own four bytes: a one-byte type, a two-byte request and a five-byte
    // body give 8.
    const size_t size = frame.size() - kSizeBytes;
    for (size_t index = 0; index < kSizeBytes; ++index) frame[index] = static_cast<uint8_t>(size >> 8 * index);
}

void FrameReader::Append(ByteView bytes) {
    _buffer.erase(_buffer.begin(), _buffer.begin() + static_cast<ptrdiff_t>(std::exchange(_consumed, 0)));
    _buffer.insert(_buffer.end(), bytes.begin(), bytes.end());
}

std::optional<Frame> FrameReader::Next() {
    const ByteView rest = ByteView(_buffer).subspan(_consumed);
    if (rest.empty()) {
        // Most connections are idle most of the time, and should then hold no memory.
        _buffer = Bytes();
        _consumed = 0;
    }
    if (rest.size() < kSizeBytes) return std::nullopt;

    const size_t size = ReadSize(rest);
    // Checked before the body has arrived, so that an oversized frame is refused after four bytes
    // instead of being buffered.
    RequireWellFormed(size <= _largestFrame, "it is too large");
    if (rest.size() < kSizeBytes + size) return std::nullopt;
    _consumed += kSizeBytes + size;

    WireReader reader(rest.subspan(kSizeBytes, size));
    const uint64_t type = reader.Unsigned();
    const uint64_t request = reader.Unsigned();
    RequireWellFormed(std::in_range<MessageType>(type) && std::in_range<RequestId>(request), "its header is invalid");
    return Frame{static_cast<MessageType>(type), static_cast<RequestId>(request), reader.Raw(reader.Remaining())};
}

}  // namespace korvalen::protocol
