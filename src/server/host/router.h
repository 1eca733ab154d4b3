#pragma once

#include <functional>
#include <unordered_map>

#include "base/event.h"
#include "server/host/peer.h"
#include "server/host/refusal.h"

namespace korvalen::server {

// Decodes each frame and hands it to the service that registered its type. Network thread only.
class Router {
public:
    // handler(Peer&, Message)
    template <class Message, class Handler>
    void On(Handler handler) {
        Add(Message::kType, [handler](Peer& peer, const protocol::Frame& frame) {
            handler(peer, protocol::Decode<Message>(frame.body));
        });
    }

    // handler(Peer&, Request, Responder<Request::Reply>)
    template <class Request, class Handler>
    void OnRequest(Handler handler) {
        Add(Request::kType, [handler](Peer& peer, const protocol::Frame& frame) {
            handler(peer, protocol::Decode<Request>(frame.body),
                    Responder<typename Request::Reply>(peer, frame.request));
        });
    }

    // Throws MalformedMessage for an unknown type or a body that does not decode.
    void Dispatch(Peer& peer, const protocol::Frame& frame) const;

    // Also raised for every peer when the server stops.
    Event<Peer&> peerClosed;

private:
    using FrameHandler = std::function<void(Peer&, const protocol::Frame&)>;

    void Add(protocol::MessageType type, FrameHandler handler);

    std::unordered_map<protocol::MessageType, FrameHandler> _handlers;
};

}  // namespace korvalen::server
