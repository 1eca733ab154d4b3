/*
 * Matches replies to requests by id over one replaceable stream. Each request waits in a map with
 * its handlers and its own timer, and leaves it by a reply, a failure, a time-out or a closed
 * stream, whichever comes first; Disconnect drops it silently.
 */
#include "platform/net/server_connection.h"

namespace korvalen {

using protocol::Failure;

void ServerConnection::Connect(const ServerEndpoint& server) {
    Disconnect();
    _stream = std::make_unique<protocol::Stream>(
        _network.Loop(), server.address, _network.TrustFor(server),
        protocol::StreamLimits{.largestFrame = protocol::kLargestFrameToClient, .mostReceivedBytesPerBeat = SIZE_MAX},
        protocol::Stream::Handlers{.onOpen = [this] { opened.Raise(); },
                                   .onFrame = [this](const protocol::Frame& frame) { Receive(frame); },
                                   .onClosed = [this](const protocol::Disconnection& why) { HandleClosed(why); }});
}

void ServerConnection::Disconnect() {
    _stream.reset();
    _waiting.clear();
}

protocol::RequestId ServerConnection::Await(BodyHandler onReply, FailureHandler onFailure, double timeoutSeconds) {
    const protocol::RequestId id = ++_lastRequest;
    auto timeout = std::make_unique<protocol::Timer>(_network.Loop());
    if (_stream) {
        timeout->Start(timeoutSeconds, [this, id] { Fail(id, {Failure::kTimedOut, "The server did not answer"}); });
    } else {
        // A timer of zero seconds makes the failure come from Poll, not from within Ask.
        timeout->Start(0, [this, id] { Fail(id, {Failure::kDisconnected, "Not connected to the server"}); });
    }
    _waiting.emplace(id, WaitingRequest{std::move(onReply), std::move(onFailure), std::move(timeout)});
    return id;
}

void ServerConnection::Receive(const protocol::Frame& frame) {
    if (frame.type == Failure::kType) {
        Fail(frame.request, protocol::Decode<Failure>(frame.body));
    } else if (frame.type == protocol::kReplyType) {
        const auto request = _waiting.find(frame.request);
        if (request == _waiting.end()) return;
        // Decoding may throw, so it comes before the erase: the request is then still waiting and
        // can fail. The handler runs last, as it may destroy this connection.
        const std::function<void()> handle = request->second.onReply(frame.body);
        _waiting.erase(request);
        handle();
    } else if (const auto handler = _handlers.find(frame.type); handler != _handlers.end()) {
        handler->second(frame.body)();
    }
}

void ServerConnection::Fail(protocol::RequestId id, const Failure& failure) {
    // Extracting first prevents a second answer, and keeps the timer that may be calling alive
    // until onFailure returns.
    const auto request = _waiting.extract(id);
    if (request && request.mapped().onFailure) request.mapped().onFailure(failure);
}

void ServerConnection::HandleClosed(const protocol::Disconnection& why) {
    // Taken out first, so that requests made by a closed handler that reconnects are not failed
    // with the old ones. The local map also outlives this connection, should a callback destroy
    // it.
    const auto abandoned = std::exchange(_waiting, {});
    const Lifetime::Watcher self(_lifetime);
    _stream.reset();
    closed.Raise(why);
    for (const auto& [id, request] : abandoned) {
        if (self.IsAlive() && request.onFailure) request.onFailure({Failure::kDisconnected, why.detail});
    }
}

}  // namespace korvalen
