#pragma once

#include <functional>
#include <map>

#include "base/event.h"
#include "platform/net/network.h"
#include "protocol/transport/stream.h"
#include "protocol/wire/message.h"

namespace korvalen {

using FailureHandler = std::function<void(const protocol::Failure&)>;

// Messages and requests to one server. It can be connected any number of times.
//
// Callbacks come from Network::Poll, never from within a call of these functions, and may do anything, even destroy
// the connection; none comes after that.
class ServerConnection {
public:
    static constexpr double kRequestTimeoutSeconds = 20;

    explicit ServerConnection(Network& network) : _network(network) {}

    // Drops any earlier connection. Messages may be sent at once; they leave when it has opened.
    void Connect(const ServerEndpoint& server);

    // Raises nothing, and forgets the requests that are waiting.
    void Disconnect();

    bool IsActive() const { return _stream != nullptr; }  // connecting or open
    bool IsOpen() const { return _stream && _stream->IsOpen(); }

    // Where datagrams go; only while open.
    const protocol::Address& RemoteAddress() const { return _stream->RemoteAddress(); }

    // Dropped unless active.
    template <class Message>
    void Send(const Message& message) {
        if (_stream) _stream->Send(protocol::Pack(message));
    }

    // One of the two is called: onReply(Reply), or onFailure, also for a time-out or a lost connection.
    template <class Request, class ReplyHandler>
    void Ask(const Request& request, ReplyHandler onReply, FailureHandler onFailure,
             double timeoutSeconds = kRequestTimeoutSeconds) {
        const protocol::RequestId id =
            Await(Decoding<typename Request::Reply>(std::move(onReply)), std::move(onFailure), timeoutSeconds);
        if (_stream) _stream->Send(protocol::Pack(request, id));
    }

    // handler(Message), for a message that the server sends unasked. Those without a handler are ignored.
    template <class Message, class Handler>
    void On(Handler handler) {
        _handlers[Message::kType] = Decoding<Message>(std::move(handler));
    }

    Event<> opened;

    // It could not be opened, or was lost. The waiting requests fail after this.
    Event<const protocol::Disconnection&> closed;

private:
    // Decodes a body, which may throw, into the call that handles it.
    using BodyHandler = std::function<std::function<void()>(ByteView)>;

    struct WaitingRequest {
        BodyHandler onReply;
        FailureHandler onFailure;
        std::unique_ptr<protocol::Timer> timeout;
    };

    template <class Body, class Handler>
    static BodyHandler Decoding(Handler handler) {
        return [shared = std::make_shared<Handler>(std::move(handler))](ByteView bytes) -> std::function<void()> {
            return [shared, body = protocol::Decode<Body>(bytes)]() mutable { (*shared)(std::move(body)); };
        };
    }

    protocol::RequestId Await(BodyHandler onReply, FailureHandler onFailure, double timeoutSeconds);
    void Receive(const protocol::Frame& frame);
    void Fail(protocol::RequestId id, const protocol::Failure& failure);
    void HandleClosed(const protocol::Disconnection& why);

    Network& _network;
    std::unique_ptr<protocol::Stream> _stream;
    std::map<protocol::MessageType, BodyHandler> _handlers;
    std::map<protocol::RequestId, WaitingRequest> _waiting;
    protocol::RequestId _lastRequest = protocol::kNoRequest;
    Lifetime _lifetime;
};

}  // namespace korvalen
