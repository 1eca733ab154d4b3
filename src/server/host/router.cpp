/*
 * Runs the handler registered for a frame's type and answers a Refusal with a failure; other
 * exceptions go on to the caller.
 */
#include "server/host/router.h"

namespace korvalen::server {

void Router::Dispatch(Peer& peer, const protocol::Frame& frame) const {
    const auto handler = _handlers.find(frame.type);
    protocol::RequireWellFormed(handler != _handlers.end(), "its type is unknown");
    try {
        handler->second(peer, frame);
    } catch (const Refusal& refusal) {
        // Without a request number there is nothing to answer, so the refusal is dropped.
        if (frame.request != protocol::kNoRequest) peer.SendFrame(protocol::Pack(refusal.AsFailure(), frame.request));
    }
}

void Router::Add(protocol::MessageType type, FrameHandler handler) {
    if (!_handlers.emplace(type, std::move(handler)).second) {
        throw std::logic_error("Two messages have the type " + std::to_string(type));
    }
}

}  // namespace korvalen::server
