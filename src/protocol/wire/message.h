#pragma once

#include "protocol/wire/codec.h"
#include "protocol/wire/frame.h"

// A message is a struct that the codec can carry and that has a `kType`. A request also names its `Reply`, which needs
// no type of its own, and is answered by that or by a Failure:
//
//     struct Greet {
//         static constexpr MessageType kType = TypeOf(Topic::Rooms, 1);
//         using Reply = Done;
//         std::string name;
//         void Describe(auto& fields) { fields(AtMost(name, 32)); }
//     };
namespace korvalen::protocol {

// Each topic numbers its own messages.
enum class Topic : uint8_t { Common, RemoteConfig, Backend, Rooms, EventBackend };

constexpr MessageType TypeOf(Topic topic, uint8_t number) {
    return static_cast<MessageType>(static_cast<unsigned>(topic) << 8 | number);
}

constexpr MessageType kReplyType = TypeOf(Topic::Common, 1);

// The reply that only says that the request succeeded.
struct Done {};

// Why a request was not carried out. Besides these codes, a topic may have its own from 100 up.
struct Failure {
    static constexpr MessageType kType = TypeOf(Topic::Common, 2);

    enum Code : int {
        kDisconnected = 1,  // the request may or may not have been carried out
        kTimedOut = 2,      // likewise
        kUnavailable = 3,   // the server is too busy or its storage is down; worth trying again
        kInvalidRequest = 4,
        kNotAllowed = 5,
        kNotFound = 6,
        kWrongCredentials = 20,
        kUserNameTaken = 21,
        kUnknownUser = 22,
    };

    int code = 0;
    std::string message;

    bool IsTemporary() const { return code == kDisconnected || code == kTimedOut || code == kUnavailable; }

    void Describe(auto& fields) { fields(code, AtMost(message, 512)); }
};

// A whole frame, ready for a stream. One that goes to several peers need only be packed once.
template <class Body>
Bytes PackAs(MessageType type, const Body& body, RequestId request) {
    Bytes frame = BeginFrame(type, request);
    Encoder{frame}(body);
    FinishFrame(frame);
    return frame;
}

template <class Message>
Bytes Pack(const Message& message, RequestId request = kNoRequest) {
    return PackAs(Message::kType, message, request);
}

}  // namespace korvalen::protocol
