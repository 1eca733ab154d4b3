/*
 * Runs TCP connections and a listener on an Asio event loop. Each public object shares its State
 * with the completions it has started, so the State lives until the last of them has run, even if
 * its owner has gone. An outgoing connection resolves, connects and then starts reading; an
 * accepted one is handed over idle and reads only after Start. Reading repeats wait, read and hand
 * on, while sending writes at once and waits only for what the system did not take.
 */
#include "protocol/transport/tcp_socket.h"

#include <tuple>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "base/log.h"
#include "protocol/transport/asio_address.h"
#include "protocol/transport/event_loop.h"

namespace korvalen::protocol {

using asio::ip::tcp;

namespace {

constexpr size_t kReadBytes = 16 * 1024;
constexpr double kAcceptRetrySeconds = 1;

}  // namespace

struct TcpSocket::State : std::enable_shared_from_this<State> {
    explicit State(EventLoop& loop) : socket(loop.Context()), resolver(loop.Context()) {}

    // A completion that keeps this state alive, takes the next step on success, and is silent once the owner has gone.
    template <class... Results, class Step>
    auto Then(Step step) {
        // The step holds a bare pointer to this state, which self keeps valid even if a handler
        // destroys the TcpSocket. Testing ended before error keeps the aborted operations of a
        // destroyed socket from reaching onEnded, and keeps onEnded from being called twice.
        return [self = shared_from_this(), step](std::error_code error, const Results&... results) {
            if (self->ended) return;
            if (error) return self->End(error);
            step(results...);
        };
    }

    void Connect(const HostAndPort& server) {
        const auto connect = [this](const tcp::resolver::results_type& endpoints) {
            asio::async_connect(socket, endpoints, Then<tcp::endpoint>([this](const tcp::endpoint&) {
                                    Start();
                                    handlers.onConnected();
                                }));
        };
        resolver.async_resolve(server.host, std::to_string(server.port), tcp::resolver::numeric_service,
                               Then<tcp::resolver::results_type>(connect));
    }

    void Start() {
        // Errors are dropped here rather than passed to End, which would call onEnded from within
        // the owner's call of Start.
        std::error_code seenByTheFirstRead;
        std::ignore = socket.non_blocking(true, seenByTheFirstRead);
        std::ignore = socket.set_option(tcp::no_delay(true), seenByTheFirstRead);
        AwaitData();
    }

    // Waiting first and reading then lets all connections share one buffer.
    void AwaitData() {
        socket.async_wait(tcp::socket::wait_read, Then([this] { Read(); }));
    }

    void Read() {
        std::array<uint8_t, kReadBytes> buffer;
        std::error_code error;
        const size_t size = socket.read_some(asio::buffer(buffer), error);
        if (error && error != asio::error::would_block) return End(error);
        // Set up before the handler runs, because the handler may destroy the socket, whose close
        // then aborts this wait. A would_block gets here too, with a size of 0, and just waits
        // again.
        AwaitData();
        if (size > 0) handlers.onReceived(ByteView(buffer).first(size));
    }

    void Write() {
        std::error_code error;
        const size_t size = socket.write_some(asio::buffer(queue), error);
        // A failure is left for the reading side to report, after whatever the other end still had to say.
        if (size == queue.size() || (error && error != asio::error::would_block)) {
            queue = Bytes();
        } else {
            // If 60,000 of 100,000 bytes were taken, the other 40,000 move to the front and are
            // tried again once the socket is writable. On would_block the size is 0 and the whole
            // queue stays.
            queue.erase(queue.begin(), queue.begin() + static_cast<ptrdiff_t>(size));
            socket.async_wait(tcp::socket::wait_write, Then([this] { Write(); }));
        }
    }

    void End(std::error_code error) {
        ended = true;
        handlers.onEnded(error == asio::error::eof ? "Closed by the other end" : error.message());
    }

    tcp::socket socket;
    tcp::resolver resolver;
    Handlers handlers;
    Bytes queue;
    bool ended = false;
};

TcpSocket::TcpSocket(EventLoop& loop) : _state(std::make_shared<State>(loop)) {}

TcpSocket::~TcpSocket() {
    std::error_code ignored;
    // Cancelling and closing do not drop the pending completions: they still run later, find this
    // flag set and return without calling a handler.
    _state->ended = true;
    _state->resolver.cancel();
    std::ignore = _state->socket.close(ignored);
}

void TcpSocket::Connect(const HostAndPort& server, Handlers handlers) {
    _state->handlers = std::move(handlers);
    _state->Connect(server);
}

void TcpSocket::Start(Handlers handlers) {
    _state->handlers = std::move(handlers);
    _state->Start();
}

void TcpSocket::Send(ByteView bytes) {
    const bool idle = _state->queue.empty();
    _state->queue.insert(_state->queue.end(), bytes.begin(), bytes.end());
    // While a connection has bytes queued, a wait for writability is already pending and will send
    // the new ones in their turn. Another Write here would start a second wait.
    if (idle && !bytes.empty()) _state->Write();
}

size_t TcpSocket::QueuedBytes() const {
    return _state->queue.size();
}

Address TcpSocket::RemoteAddress() const {
    std::error_code gone;
    return FromAsio(_state->socket.remote_endpoint(gone));
}

struct TcpListener::State : std::enable_shared_from_this<State> {
    explicit State(EventLoop& owner) : loop(owner), listener(owner.Context()), retry(owner) {}

    void AcceptNext() {
        listener.async_accept([self = shared_from_this()](std::error_code error, tcp::socket socket) {
            // Closing the listener in the destructor aborts the pending accept, which ends here
            // without calling the acceptor.
            if (!self->listener.is_open()) return;
            if (error) return self->RetryLater(error);
            auto accepted = std::make_unique<TcpSocket>(self->loop);
            accepted->_state->socket = std::move(socket);
            self->AcceptNext();
            self->acceptor(std::move(accepted));
        });
    }

    // Such as for want of file descriptors, which would fail again at once.
    void RetryLater(std::error_code error) {
        log::Warning("Cannot accept a connection: {}", error.message());
        retry.Start(kAcceptRetrySeconds, [this] { AcceptNext(); });
    }

    EventLoop& loop;
    tcp::acceptor listener;
    Timer retry;
    Acceptor acceptor;
};

TcpListener::TcpListener(EventLoop& loop, const HostAndPort& local) : _state(std::make_shared<State>(loop)) {
    try {
        const auto endpoints = tcp::resolver(loop.Context())
                                   .resolve(local.host, std::to_string(local.port), tcp::resolver::numeric_service);
        // Only the first address that the name resolves to is listened on.
        _state->listener = tcp::acceptor(loop.Context(), endpoints.begin()->endpoint());
    } catch (const std::system_error& error) {
        throw NetworkError("Cannot listen on " + local.ToString() + ": " + error.code().message());
    }
}

TcpListener::~TcpListener() {
    std::error_code ignored;
    std::ignore = _state->listener.close(ignored);
}

void TcpListener::StartAccepting(Acceptor acceptor) {
    _state->acceptor = std::move(acceptor);
    _state->AcceptNext();
}

Address TcpListener::LocalAddress() const {
    // Asks the system, so a port given as 0 comes out as the one it chose.
    return FromAsio(_state->listener.local_endpoint());
}

}  // namespace korvalen::protocol
