#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "protocol/rooms/room_commands.h"
#include "server/rooms/match_host.h"

namespace korvalen::protocol::rooms {
struct Notice;
}

namespace korvalen::server {

struct LineAllowance;

// How a line reaches its player's connection, which may be on another thread: both hand over to it.
struct PlayerEnd {
    std::function<void(protocol::rooms::Notice)> send;
    // The reason goes to the log, and the connection ends.
    std::function<void(std::string)> close;
};

// The server's end of one player's link to a match: reliable messages over the player's connection, and sealed
// datagrams. Everything that arrives on it is that player's, so nobody can speak for another seat. It lives on its
// match's thread, and its player stays in the room for as long as it exists.
class MatchLine {
public:
    // Hands the player the channel's key.
    MatchLine(MatchHost& host, std::shared_ptr<HostedMatch> match, PlayerEnd player, int32_t playerId, uint32_t link);
    MatchLine(const MatchLine&) = delete;
    MatchLine& operator=(const MatchLine&) = delete;
    ~MatchLine();

    // Throws MalformedMessage.
    void ReceiveReliable(const protocol::rooms::LinkMessage& message);
    void ReceiveDatagram(const protocol::Address& sender, ByteView datagram);

    void SendReliable(ByteView message);
    // Lost until the player's first datagram has shown where to send.
    void SendDatagram(ByteView message);

    // Ends the player's connection.
    void Close(std::string reason) const { _player.close(std::move(reason)); }

private:
    double Now() const;

    MatchHost& _host;
    std::shared_ptr<HostedMatch> _match;
    PlayerEnd _player;
    int32_t _playerId;
    uint32_t _link;
    LineAllowance& _allowance;
    protocol::DatagramChannel _channel;
    protocol::DatagramSeal _seal;
    std::optional<protocol::Address> _address;
};

}  // namespace korvalen::server
