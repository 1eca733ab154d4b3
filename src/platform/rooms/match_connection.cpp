/*
 * Joins two routes to a match, reliable messages and sealed datagrams, into one inbox that the
 * runner empties through a PeerLink. Open asks the server for the link, and the LinkOpened that
 * answers brings the channel whose seal datagrams need in both directions. Until then only
 * reliable messages pass. The PeerLink holds its owner weakly, so either of the two may be
 * destroyed first.
 */
#include "platform/rooms/match_connection.h"

#include "lockstep/relay/peer_link.h"
#include "platform/net/match_socket.h"
#include "platform/net/network.h"
#include "platform/net/server_connection.h"

namespace korvalen {

using namespace protocol;
using namespace protocol::rooms;

namespace {

// The largest lockstep datagram must still fit the socket once the seal has added its overhead.
static_assert(lockstep::kMaxDatagramSize + DatagramSeal::kOverhead <= DatagramSocket::kLargestDatagram);

// A runner that is this far behind fetches the ticks again anyway.
constexpr size_t kMostWaitingDatagrams = 4096;

}  // namespace

class MatchConnection::Link final : public lockstep::PeerLink {
public:
    explicit Link(std::weak_ptr<MatchConnection> owner) : _owner(std::move(owner)) {}

    // Marks the owner closed, so that late arrivals no longer fill an inbox that nobody reads. If
    // the owner went first, no CloseLink is sent.
    ~Link() override {
        if (const auto owner = _owner.lock()) {
            owner->_isClosed = true;
            owner->_connection.Send(Command{CloseLink{}});
        }
    }

    void SendReliable(ByteView message) override {
        if (const auto owner = _owner.lock()) {
            owner->_connection.Send(Command{LinkMessage{owner->_link, {message.begin(), message.end()}}});
        }
    }

    void SendDatagram(ByteView message) override {
        const auto owner = _owner.lock();
        // A datagram sent before LinkOpened has arrived is dropped without a word, as there is no
        // seal for it yet.
        if (owner && owner->_seal) owner->_socket->Send(owner->_server, owner->_seal->Seal(message));
    }

    std::optional<Bytes> Receive() override {
        const auto owner = _owner.lock();
        if (!owner || owner->_inbox.empty()) return std::nullopt;
        Arrived message = std::move(owner->_inbox.front());
        owner->_inbox.pop_front();
        // Overwritten with each message, so it becomes empty again when a reliable message follows
        // a datagram.
        _latestArrival = message.arrival;
        return std::move(message.bytes);
    }

    std::optional<double> ArrivalOfLatest() const override { return _latestArrival; }

private:
    std::weak_ptr<MatchConnection> _owner;
    std::optional<double> _latestArrival;
};

// _socket is chosen by _server.isV6, so _server must stay declared before it: members are
// initialised in the order of their declaration.
MatchConnection::MatchConnection(Network& network, ServerConnection& connection, uint32_t link)
    : _connection(connection),
      _link(link),
      _server(connection.RemoteAddress()),
      _socket(network.MatchSocketFor(_server.isV6)) {}

MatchConnection::~MatchConnection() {
    // The socket's callback holds a bare pointer to this object, so it has to be removed before
    // the object goes.
    if (_channel) _socket->Forget(*_channel);
}

std::unique_ptr<lockstep::PeerLink> MatchConnection::Open() {
    _connection.Send(Command{OpenLink{_link}});
    // This object must be owned by a shared_ptr by now. Otherwise weak_from_this is empty and the
    // link is silent from the start.
    return std::make_unique<Link>(weak_from_this());
}

void MatchConnection::Accept(const LinkOpened& opened) {
    // _seal also marks that the link has been opened, so a second LinkOpened changes nothing.
    if (opened.link != _link || _seal) return;
    _seal.emplace(opened.channel, DatagramSeal::End::Client);
    _channel = opened.channel.id;
    _socket->Listen(*_channel, [this](ByteView datagram, double arrival) { ReceiveDatagram(datagram, arrival); });
}

void MatchConnection::Accept(LinkMessage message) {
    // Has no limit on the inbox, unlike ReceiveDatagram, since a reliable message that was dropped
    // here would not come again.
    if (message.link == _link && !_isClosed) _inbox.push_back({std::move(message.bytes), std::nullopt});
}

void MatchConnection::ReceiveDatagram(ByteView datagram, double arrival) {
    // The limit counts reliable messages too. With 4096 messages waiting, a datagram is dropped
    // before any work is spent on opening it.
    if (!_seal || _isClosed || _inbox.size() >= kMostWaitingDatagrams) return;
    if (const std::optional<ByteView> payload = _seal->Open(datagram)) {
        _inbox.push_back({Bytes(payload->begin(), payload->end()), arrival});
    }
}

}  // namespace korvalen
