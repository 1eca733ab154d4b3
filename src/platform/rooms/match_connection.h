#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "protocol/rooms/datagram_seal.h"
#include "protocol/rooms/room_notices.h"
#include "protocol/transport/address.h"

namespace korvalen {

class MatchSocket;
class Network;
class ServerConnection;

namespace lockstep {
class PeerLink;
}

// The client's end of one link to a room's match: reliable messages over the room connection, and sealed datagrams
// through the network's match socket. The runner reaches it through a PeerLink, which falls silent when this is
// destroyed.
class MatchConnection : public std::enable_shared_from_this<MatchConnection> {
public:
    // The connection is open and outlives this. Throws NetworkError when there is no socket to be had.
    MatchConnection(Network& network, ServerConnection& connection, uint32_t link);
    ~MatchConnection();
    MatchConnection(const MatchConnection&) = delete;
    MatchConnection& operator=(const MatchConnection&) = delete;

    // Once. Destroying the result closes the link.
    std::unique_ptr<lockstep::PeerLink> Open();

    // Both ignore what was meant for an earlier link.
    void Accept(const protocol::rooms::LinkOpened& opened);
    void Accept(protocol::rooms::LinkMessage message);

private:
    class Link;

    void ReceiveDatagram(ByteView datagram, double arrival);

    struct Arrived {
        Bytes bytes;
        // For a datagram.
        std::optional<double> arrival;
    };

    ServerConnection& _connection;
    uint32_t _link;
    protocol::Address _server;
    std::shared_ptr<MatchSocket> _socket;
    std::optional<protocol::DatagramSeal> _seal;
    std::optional<uint32_t> _channel;
    std::deque<Arrived> _inbox;
    bool _isClosed = false;
};

}  // namespace korvalen
