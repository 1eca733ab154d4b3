#pragma once

#include <functional>

#include "platform/net/server_connection.h"

namespace korvalen {

// Polls until the condition holds. Throws, and so fails the test, after a time that only a fault would take.
void PollUntil(Network& network, const std::function<bool()>& condition);

// How a request ended.
template <class Reply>
struct Outcome {
    std::optional<Reply> reply;
    protocol::Failure failure;  // its code is 0 after success
};

// Calls start(onReply, onFailure) and waits for either.
template <class Reply = protocol::Done, class Start>
Outcome<Reply> Await(Network& network, Start start) {
    Outcome<Reply> outcome;
    start([&](Reply reply = {}) { outcome.reply = std::move(reply); },
          [&](const protocol::Failure& failure) { outcome.failure = failure; });
    PollUntil(network, [&] { return outcome.reply || outcome.failure.code != 0; });
    return outcome;
}

template <class Request>
Outcome<typename Request::Reply> Ask(Network& network, ServerConnection& connection, const Request& request) {
    return Await<typename Request::Reply>(
        network, [&](auto onReply, auto onFailure) { connection.Ask(request, onReply, onFailure); });
}

// Asks the server which servers are up until it names this many, as it will a little after each has started. Each
// question has a connection of its own: the server answers at once, and a connection that asked that often would be cut
// off.
void AwaitServersListed(Network& network, const ServerEndpoint& server, size_t count);

}  // namespace korvalen
