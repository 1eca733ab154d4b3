#pragma once

#include <optional>

#include "protocol/rooms/room_commands.h"
#include "server/rooms/match_host.h"

namespace korvalen::server {

struct RoomSession;

// The server's end of one player's link to a match: reliable messages over the player's connection, and sealed
// datagrams. Everything that arrives on it is that player's, so nobody can speak for another seat.
class MatchLine {
public:
    // Hands the player the channel's key. The session stays in its room for as long as the line exists.
    MatchLine(MatchHost& host, HostedMatch& match, RoomSession& session, uint32_t link);
    MatchLine(const MatchLine&) = delete;
    MatchLine& operator=(const MatchLine&) = delete;
    ~MatchLine();

    // Throws MalformedMessage.
    void ReceiveReliable(const protocol::rooms::LinkMessage& message);
    void ReceiveDatagram(const protocol::Address& sender, ByteView datagram);

    void SendReliable(ByteView message);
    // Lost until the player's first datagram has shown where to send.
    void SendDatagram(ByteView message);

private:
    double Now() const;

    MatchHost& _host;
    HostedMatch& _match;
    RoomSession& _session;
    uint32_t _link;
    protocol::DatagramChannel _channel;
    protocol::DatagramSeal _seal;
    std::optional<protocol::Address> _address;
};

}  // namespace korvalen::server
