/*
 * Joins one player's connection and datagram channel to a match. Reliable messages and opened
 * datagrams both end in the match's Receive under the player's id, and what the match sends leaves
 * through the player's end or the host's socket. The host and the match hold plain references to a
 * line, so it has to take itself off both.
 */
#include "server/rooms/match_line.h"

#include "base/clock.h"
#include "protocol/rooms/room_notices.h"
#include "server/rooms/hosted_match.h"

namespace korvalen::server {

using namespace protocol;
using namespace protocol::rooms;

// The members are set up in the order of their declaration: the allowance needs the match, and the
// seal needs the channel. The player learns of the channel last, when the line can already receive
// on it.
MatchLine::MatchLine(MatchHost& host, std::shared_ptr<HostedMatch> match, PlayerEnd player, int32_t playerId,
                     uint32_t link)
    : _host(host),
      _match(std::move(match)),
      _player(std::move(player)),
      _playerId(playerId),
      _link(link),
      _allowance(_match->AllowanceOf(playerId, Now())),
      _channel(host.AddLine(*this)),
      _seal(_channel, DatagramSeal::End::Server) {
    _match->Attach(_playerId, *this);
    _player.send(Notice{LinkOpened{_link, _channel}});
}

MatchLine::~MatchLine() {
    _match->Detach(_playerId);
    _host._linesByChannel.erase(_channel.id);
}

void MatchLine::ReceiveReliable(const LinkMessage& message) {
    // A message for another link of this player, such as one opened earlier, is dropped without an
    // error.
    if (message.link != _link) return;
    RequireWellFormed(_match->Receive(_playerId, message.bytes, Now()), "the relay cannot read a message");
}

void MatchLine::ReceiveDatagram(const Address& sender, ByteView datagram) {
    const std::optional<ByteView> payload = _seal.Open(datagram);
    // The seal is tried first, so datagrams that do not open use up none of the player's
    // allowance.
    if (!payload || !_allowance.datagrams.TryTake(Now())) return;

    // A phone's address may change in mid-match. A straggler from the old one must not move it back.
    if (_seal.OpenedNewest()) _address = sender;
    // Nothing may stop the socket that every match receives on: a fault ends this connection, as it would over TCP.
    try {
        if (!_match->Receive(_playerId, *payload, Now())) Close("the relay cannot read a datagram");
    } catch (const std::exception& error) {
        Close(std::string("A datagram could not be handled: ") + error.what());
    }
}

void MatchLine::SendReliable(ByteView message) {
    // A message costs its size in bytes, so one large message weighs as much as many small ones.
    if (_allowance.relayedBytes.TryTake(Now(), static_cast<double>(message.size()))) {
        _player.send(Notice{LinkMessage{_link, {message.begin(), message.end()}}});
    } else {
        Close("it asks for a match's history too often");
    }
}

void MatchLine::SendDatagram(ByteView message) {
    if (_address) _host._sender(*_address, _seal.Seal(message));
}

double MatchLine::Now() const {
    return _host._clock.Seconds();
}

}  // namespace korvalen::server
