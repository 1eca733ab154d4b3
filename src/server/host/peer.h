#pragma once

#include <memory>
#include <string_view>

#include "protocol/transport/address.h"
#include "protocol/wire/message.h"

namespace korvalen::server {

// Never used twice in one run.
using PeerId = uint64_t;

// One client's connection, as the services see it. It exists until the router has raised `peerClosed` for it, which
// never happens within a call of these functions. Network thread only.
class Peer : public std::enable_shared_from_this<Peer> {
public:
    virtual ~Peer() = default;

    virtual PeerId Id() const = 0;
    virtual const protocol::Address& RemoteAddress() const = 0;

    virtual void SendFrame(ByteView frame) = 0;

    // The reason goes to the log. No further message of this peer is handled.
    virtual void Close(std::string_view reason) = 0;

    template <class Message>
    void Send(const Message& message) {
        SendFrame(protocol::Pack(message));
    }
};

// Answers one request, now or later; nothing happens if the peer has gone by then. Network thread only.
template <class Reply>
class Responder {
public:
    Responder(Peer& peer, protocol::RequestId request)
        : _peer(peer.weak_from_this()), _peerId(peer.Id()), _request(request) {}

    void Succeed(const Reply& reply = {}) const { Send(protocol::PackAs(protocol::kReplyType, reply, _request)); }
    void Fail(const protocol::Failure& failure) const { Send(protocol::Pack(failure, _request)); }

    // Fail, as a callback.
    auto Failing() const {
        return [*this](const protocol::Failure& failure) { Fail(failure); };
    }

    PeerId AskerId() const { return _peerId; }

    // Null once it has gone.
    Peer* Asker() const { return _peer.lock().get(); }

private:
    void Send(ByteView frame) const {
        if (Peer* peer = Asker()) peer->SendFrame(frame);
    }

    std::weak_ptr<Peer> _peer;
    PeerId _peerId;
    protocol::RequestId _request;
};

}  // namespace korvalen::server
