#pragma once

#include <optional>

#include "base/bytes.h"

namespace korvalen::protocol {

using MessageType = uint16_t;

// Chosen by the asker and repeated in the answer.
using RequestId = uint32_t;
constexpr RequestId kNoRequest = 0;

// Bytes of one frame.
constexpr size_t kLargestFrameToServer = 64 * 1024;
constexpr size_t kLargestFrameToClient = 4 * 1024 * 1024;

// One message in a stream: four bytes of size, lowest first, then the type, the request and the body.
struct Frame {
    MessageType type = 0;
    RequestId request = kNoRequest;
    ByteView body;
};

// The body is appended between the two calls.
Bytes BeginFrame(MessageType type, RequestId request);
void FinishFrame(Bytes& frame);

// Cuts a stream of bytes into frames, however it was split on the way.
class FrameReader {
public:
    explicit FrameReader(size_t largestFrame) : _largestFrame(largestFrame) {}

    void Append(ByteView bytes);

    // The next whole frame, whose body lasts until the next call of either function. Throws MalformedMessage.
    std::optional<Frame> Next();

private:
    size_t _largestFrame;
    Bytes _buffer;
    size_t _consumed = 0;
};

}  // namespace korvalen::protocol
