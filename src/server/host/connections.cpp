#include "server/host/connections.h"

#include "base/lifetime.h"
#include "base/log.h"

namespace korvalen::server {

using protocol::Disconnection;

namespace {

// A handshake takes a core a few milliseconds, and a crowd arriving at once, or 500 new players a second, need more
// than one core for them. They are spread over a few threads, which yield to the matches' threads.
constexpr int kHandshakers = 4;

}  // namespace

class Connections::Connection final : public Peer {
public:
    Connection(Connections& owner, PeerId id, std::unique_ptr<protocol::TcpSocket> socket)
        : _owner(owner),
          _id(id),
          _messages(owner._limits.messagesPerConnection, owner._clock.Seconds()),
          _stream(owner._loop, std::move(socket), owner._tls, owner._limits.stream,
                  [this](auto job, auto onDone) {
                      // A handshake that is refused would otherwise hold the connection until it times out. The stream
                      // is closed later, for it is still working when its job is refused.
                      _owner._handshakers[_id % _owner._handshakers.size()].Submit(
                          Worker::kNoPeer, std::move(job), std::move(onDone), [this](const protocol::Failure& failure) {
                              _owner._loop.Post(_lifetime.Guard([this, failure] { Close(failure.message); }));
                          });
                  },
                  {.onFrame = [this](const protocol::Frame& frame) { Receive(frame); },
                   .onClosed = [this](const Disconnection& why) { End(why); }}) {}

    PeerId Id() const override { return _id; }
    const protocol::Address& RemoteAddress() const override { return _stream.RemoteAddress(); }
    void SendFrame(ByteView frame) override { _stream.Send(frame); }
    void Close(std::string_view reason) override {
        _stream.Close({Disconnection::Cause::Malformed, std::string(reason)});
    }

private:
    void Receive(const protocol::Frame& frame) {
        if (!_messages.TryTake(_owner._clock.Seconds())) return Close("It sends too many messages");
        try {
            _owner._router.Dispatch(*this, frame);
        } catch (const std::exception& error) {
            Close(fmt::format("Message {:#x} could not be handled: {}", frame.type, error.what()));
        }
    }

    void End(const Disconnection& why) {
        if (why.cause == Disconnection::Cause::Malformed || why.cause == Disconnection::Cause::TimedOut) {
            log::Info("Dropped {}: {}", RemoteAddress().ToString(), why.detail);
        }
        _owner.Remove(_id);
    }

    Connections& _owner;
    PeerId _id;
    RateLimiter _messages;
    Lifetime _lifetime;
    protocol::Stream _stream;
};

Connections::Connections(protocol::EventLoop& loop, protocol::TlsContext tls, Router& router, const Limits& limits,
                         const Clock& clock)
    : _loop(loop),
      _tls(std::move(tls)),
      _router(router),
      _limits(limits),
      _clock(clock),
      _arrivals(limits.newConnectionsPerAddress) {
    for (int index = 0; index < kHandshakers; ++index) {
        _handshakers.emplace_back(loop, limits, Worker::Priority::BelowMatches);
    }
}

void Connections::Admit(std::unique_ptr<protocol::TcpSocket> socket) {
    const protocol::Address address = socket->RemoteAddress();
    NoteCrowding();
    if (!HasRoomFor(address) || !_arrivals.TryTake(address, _clock.Seconds())) return;

    const auto peer = std::make_shared<Connection>(*this, ++_lastId, std::move(socket));
    _peers.emplace(peer->Id(), peer);
    ++_countByHousehold[HouseholdOf(peer->RemoteAddress())];
}

void Connections::CloseAll() {
    // All are closed first, so that nobody is told that the others have left.
    for (const auto& [id, peer] : _peers) peer->Close("The server is stopping");
    while (!_peers.empty()) Remove(_peers.begin()->first);
}

// Once when the server turns players away for want of files, and once when it takes them again.
void Connections::NoteCrowding() {
    const bool isCrowded = std::ssize(_peers) >= _limits.connections;
    if (isCrowded == std::exchange(_isCrowded, isCrowded)) return;
    if (isCrowded) {
        log::Warning(
            "The server holds {} connections, as many as its allowance of open files leaves room for, and "
            "turns new ones away: raise the allowance (ulimit -n) to take more",
            _limits.connections);
    } else {
        log::Info("The server takes new connections again");
    }
}

bool Connections::HasRoomFor(const protocol::Address& address) const {
    if (std::ssize(_peers) >= _limits.connections) return false;
    const auto count = _countByHousehold.find(HouseholdOf(address));
    return address.IsLoopback() || count == _countByHousehold.end() || count->second < _limits.connectionsPerAddress;
}

void Connections::Remove(PeerId id) {
    const std::shared_ptr<Peer> peer = std::move(_peers.extract(id).mapped());
    const protocol::Address household = HouseholdOf(peer->RemoteAddress());
    if (--_countByHousehold[household] == 0) _countByHousehold.erase(household);
    _router.peerClosed.Raise(*peer);
}

}  // namespace korvalen::server
