#pragma once

#include <functional>
#include <memory>

#include "base/bytes.h"
#include "protocol/transport/address.h"

namespace korvalen::protocol {

class EventLoop;

// A TCP connection that never waits. Handlers are called from the loop, never from within a call of these functions.
class TcpSocket {
public:
    struct Handlers {
        std::function<void()> onConnected;
        std::function<void(ByteView)> onReceived;
        std::function<void(const std::string& reason)> onEnded;
    };

    explicit TcpSocket(EventLoop& loop);
    ~TcpSocket();

    void Connect(const HostAndPort& server, Handlers handlers);

    // For a socket that a listener accepted.
    void Start(Handlers handlers);

    // What the system does not take at once is queued.
    void Send(ByteView bytes);
    size_t QueuedBytes() const;

    Address RemoteAddress() const;

private:
    friend class TcpListener;
    struct State;
    std::shared_ptr<State> _state;
};

class TcpListener {
public:
    using Acceptor = std::function<void(std::unique_ptr<TcpSocket>)>;

    // Port 0 takes any free port. Throws NetworkError.
    TcpListener(EventLoop& loop, const HostAndPort& local);
    ~TcpListener();

    void StartAccepting(Acceptor acceptor);

    Address LocalAddress() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace korvalen::protocol
