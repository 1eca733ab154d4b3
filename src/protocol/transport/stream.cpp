/*
 * Carries frames over a TLS session on a TCP socket and watches that the other end stays alive.
 * Received bytes gather in a backlog, are decrypted, on another thread while a server's handshake
 * lasts, and come back through Proceed, which sends the session's answer, opens the stream once
 * the handshake is done and delivers whole frames. One timer drives the heartbeats and, after
 * Close, the final callback. A null socket marks the stream as closed, and as handlers may destroy
 * it, code that runs after one checks that it still exists.
 */
#include "protocol/transport/stream.h"

#include "protocol/wire/message.h"

namespace korvalen::protocol {

namespace {

using Cause = Disconnection::Cause;

// Has no content: its arrival alone resets the count of silent beats, and Deliver keeps it from
// onFrame.
struct Heartbeat {
    static constexpr MessageType kType = TypeOf(Topic::Common, 0);
};

}  // namespace

Stream::Stream(EventLoop& loop, const HostAndPort& server, const TlsContext& tls, StreamLimits limits,
               Handlers handlers)
    : _limits(limits),
      _handlers(std::move(handlers)),
      _socket(std::make_unique<TcpSocket>(loop)),
      _tls(std::make_shared<TlsSession>(TlsSession::Connect(tls, server.host))),
      _frames(limits.largestFrame),
      _timer(loop) {
    _socket->Connect(server, SocketHandlers());
    // Beats count from the start, so they also limit the connection and handshake: by default the
    // eighth beat, after 16 seconds, gives up.
    AwaitNextBeat();
}

Stream::Stream(EventLoop& loop, std::unique_ptr<TcpSocket> socket, const TlsContext& tls, StreamLimits limits,
               Offload handshaker, Handlers handlers)
    : _limits(limits),
      _handlers(std::move(handlers)),
      _socket(std::move(socket)),
      _tls(std::make_shared<TlsSession>(TlsSession::Accept(tls))),
      _handshaker(std::move(handshaker)),
      _frames(limits.largestFrame),
      _timer(loop),
      _remoteAddress(_socket->RemoteAddress()) {
    _socket->Start(SocketHandlers());
    AwaitNextBeat();
}

void Stream::Send(ByteView frame) {
    if (!_socket) return;
    if (_opened) {
        _tls->Encrypt(frame);
        Flush();
    } else {
        _sentBeforeOpen.insert(_sentBeforeOpen.end(), frame.begin(), frame.end());
    }
}

void Stream::Close(Disconnection why) {
    if (!_socket) return;
    // Done first, so that a further Send or Close does nothing and onClosed is called once.
    _socket.reset();
    if (!_opened && why.cause != Cause::Untrusted) why.cause = Cause::Unreachable;
    // Starting the timer replaces the next beat and lets the callback come from the loop. It holds
    // copies, as the handler may destroy the stream.
    _timer.Start(0, [onClosed = _handlers.onClosed, why] { onClosed(why); });
}

TcpSocket::Handlers Stream::SocketHandlers() {
    const auto beginHandshake = [this] {
        _remoteAddress = _socket->RemoteAddress();
        // No bytes have arrived yet, but this pass lets Flush send what the session has to say
        // first.
        Receive({});
    };
    return {.onConnected = beginHandshake,
            .onReceived = [this](ByteView received) { Receive(received); },
            .onEnded = [this](const std::string& reason) { Close({Cause::Closed, reason}); }};
}

void Stream::Receive(ByteView received) {
    _bytesThisBeat += received.size();
    if (_bytesThisBeat > _limits.mostReceivedBytesPerBeat) return Close({Cause::Malformed, "It sends too much"});

    _backlog.insert(_backlog.end(), received.begin(), received.end());
    // While the handshaker has the session, this thread must not decrypt with it; the bytes wait
    // for `resume`.
    if (!_isHandshakerBusy) DecryptBacklog();
}

void Stream::DecryptBacklog() {
    Bytes received = std::exchange(_backlog, {});
    if (_opened || !_handshaker) return Proceed(Decrypt(*_tls, received));

    const auto decrypted = std::make_shared<Decrypted>();
    // The job touches only the session, its own bytes and the shared result, not the stream, which
    // may be destroyed meanwhile. Its weak pointer then finds no session, or keeps the session
    // alive until the job is done.
    auto job = [session = std::weak_ptr(_tls), received = std::move(received), decrypted] {
        if (const std::shared_ptr<TlsSession> tls = session.lock()) *decrypted = Decrypt(*tls, received);
    };
    const auto resume = [this, decrypted] {
        const Lifetime::Watcher self(_lifetime);
        _isHandshakerBusy = false;
        if (_socket) Proceed(*decrypted);
        if (self.IsAlive() && _socket && !_backlog.empty()) DecryptBacklog();
    };
    _isHandshakerBusy = true;
    _handshaker(std::move(job), _lifetime.Guard(resume));
}

Stream::Decrypted Stream::Decrypt(TlsSession& tls, ByteView received) {
    try {
        return {tls.Decrypt(received)};
    } catch (const NetworkError& error) {
        return {.failure =
                    Disconnection{tls.HasRejectedCertificate() ? Cause::Untrusted : Cause::Closed, error.what()}};
    }
}

void Stream::Proceed(const Decrypted& decrypted) {
    if (decrypted.failure) return Close(*decrypted.failure);
    // Goes first, as decrypting may have produced handshake bytes that the other end awaits. It
    // may also close the stream, hence the check of the socket below.
    Flush();

    const Lifetime::Watcher self(_lifetime);
    if (_socket && !_opened && _tls->IsEstablished()) Open();
    // Frames may arrive together with the end of the handshake, so they are delivered after
    // onOpen.
    if (self.IsAlive() && !decrypted.plain.empty()) Deliver(decrypted.plain);
}

void Stream::Open() {
    // Must precede the Send below, which would otherwise put the waiting frames back in the queue.
    _opened = true;
    _silentBeats = 0;
    Send(std::exchange(_sentBeforeOpen, {}));
    if (const auto onOpen = _handlers.onOpen) onOpen();
}

void Stream::Deliver(ByteView plain) {
    _silentBeats = 0;
    _frames.Append(plain);

    const Lifetime::Watcher self(_lifetime);
    // A copy, so that a handler that destroys the stream does not destroy the function it is
    // running in.
    const auto onFrame = _handlers.onFrame;
    try {
        while (self.IsAlive() && _socket) {
            const std::optional<Frame> frame = _frames.Next();
            if (!frame) break;
            if (frame->type != Heartbeat::kType) onFrame(*frame);
        }
    } catch (const MalformedMessage& error) {
        if (self.IsAlive()) Close({Cause::Malformed, std::string("A message is malformed: ") + error.what()});
    }
}

void Stream::Flush() {
    // Tests what is already queued, before the new bytes are added.
    if (_socket->QueuedBytes() > _limits.mostQueuedBytes) return Close({Cause::TimedOut, "It has stopped reading"});
    _socket->Send(_tls->TakeOutgoing());
}

void Stream::AwaitNextBeat() {
    _timer.Start(_limits.heartbeatSeconds, [this] { Beat(); });
}

void Stream::Beat() {
    if (++_silentBeats > _limits.mostSilentBeats) return Close({Cause::TimedOut, "No answer"});
    _bytesThisBeat = 0;
    // Comes before the Send, which may close the stream: in the other order, the new beat would
    // replace the pending call of onClosed.
    AwaitNextBeat();
    if (_opened) Send(Pack(Heartbeat{}));
}

}  // namespace korvalen::protocol
