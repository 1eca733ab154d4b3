#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/lifetime.h"
#include "protocol/transport/event_loop.h"
#include "protocol/transport/tcp_socket.h"
#include "protocol/transport/tls.h"
#include "protocol/wire/frame.h"

namespace korvalen::protocol {

struct Disconnection {
    enum class Cause {
        Unreachable,  // it never opened
        Untrusted,    // the server's certificate was refused
        Closed,       // by the other end, or by the network
        TimedOut,     // the other end fell silent or stopped reading
        Malformed,    // the other end broke the protocol
    };

    Cause cause = Cause::Closed;
    std::string detail;
};

struct StreamLimits {
    size_t largestFrame = kLargestFrameToServer;
    size_t mostQueuedBytes = kLargestFrameToClient;
    size_t mostReceivedBytesPerBeat = 1024 * 1024;

    // Each end sends a heartbeat this often, and gives up after so many beats of silence from the other. Counting
    // beats rather than seconds keeps an end that was itself suspended from blaming the other.
    double heartbeatSeconds = 2;
    int mostSilentBeats = 7;
};

// Frames in both directions over TLS 1.3; the same at both ends. Destroying it closes it.
//
// Handlers are called from the loop, never from within Send, and may destroy the stream. `onClosed` comes last.
class Stream {
public:
    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(const Frame&)> onFrame;
        std::function<void(const Disconnection&)> onClosed;
    };

    // Runs a job on another thread, and then its completion on the loop.
    using Offload = std::function<void(std::function<void()> job, std::function<void()> onDone)>;

    // The client's end; and the server's, whose handshake is too slow for the thread that relays inputs.
    Stream(EventLoop& loop, const HostAndPort& server, const TlsContext& tls, StreamLimits limits, Handlers handlers);
    Stream(EventLoop& loop, std::unique_ptr<TcpSocket> socket, const TlsContext& tls, StreamLimits limits,
           Offload handshaker, Handlers handlers);

    // Frames sent before the stream is open wait for that; those sent after it has closed are dropped.
    void Send(ByteView frame);

    // Stops at once; `onClosed` follows from the loop.
    void Close(Disconnection why);

    bool IsOpen() const { return _socket && _opened; }
    const Address& RemoteAddress() const { return _remoteAddress; }

private:
    struct Decrypted {
        Bytes plain;
        std::optional<Disconnection> failure;
    };

    static Decrypted Decrypt(TlsSession& tls, ByteView received);

    TcpSocket::Handlers SocketHandlers();
    void Receive(ByteView received);
    void DecryptBacklog();
    void Proceed(const Decrypted& decrypted);
    void Open();
    void Deliver(ByteView plain);
    void Flush();
    void AwaitNextBeat();
    void Beat();

    StreamLimits _limits;
    Handlers _handlers;
    std::unique_ptr<TcpSocket> _socket;  // null once closed
    std::shared_ptr<TlsSession> _tls;    // the handshaker's while it is busy
    Offload _handshaker;
    bool _isHandshakerBusy = false;
    Bytes _backlog;  // received and not yet decrypted
    FrameReader _frames;
    Timer _timer;
    Address _remoteAddress;
    Bytes _sentBeforeOpen;
    bool _opened = false;
    int _silentBeats = 0;
    size_t _bytesThisBeat = 0;
    Lifetime _lifetime;
};

}  // namespace korvalen::protocol
