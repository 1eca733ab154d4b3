#pragma once

#include <deque>
#include <optional>

#include "platform/net/server_connection.h"
#include "platform/net/server_directory.h"
#include "protocol/rooms/room_notices.h"

namespace korvalen {

class Clock;
class MatchConnection;

namespace lockstep {
class PeerLink;
}

// The wire under a RoomClient. It keeps the server's notices until they are taken, measures the round trip, watches
// for silence, and hands a match's traffic straight to its link. However it ends, its last notice is a Goodbye. A
// server that could not be reached, or was lost, is reported to the directory.
class RoomConnection {
public:
    RoomConnection(Network& network, ServerDirectory& directory, const Clock& clock);

    void Open(const ServerEndpoint& server, protocol::rooms::Hello hello);
    // Forgets the notices that are waiting.
    void Close();
    // Closes, and leaves a Goodbye of this cause as the only notice, as if the server had refused.
    void Fail(protocol::DisconnectCause cause);

    void Send(const protocol::rooms::Command& command);
    std::optional<protocol::rooms::Notice> TakeNotice();

    int RoundTripTimeMs() const;
    // The one opened last.
    const ServerEndpoint& Server() const { return _server; }

    // Silences the previous link. Null when the connection is not open, or there is no socket to be had.
    std::unique_ptr<lockstep::PeerLink> OpenMatchLink();
    void SilenceMatchLink() { _match.reset(); }

private:
    void Receive(protocol::rooms::Notice notice);
    void End(protocol::DisconnectCause cause);
    void Lose(protocol::DisconnectCause cause);
    void Beat();
    void MeasureRoundTrip(const protocol::rooms::Ping& ping);
    int64_t NowMs() const;

    Network& _network;
    ServerDirectory& _directory;
    const Clock& _clock;
    ServerEndpoint _server;
    ServerConnection _connection;
    std::deque<protocol::rooms::Notice> _notices;

    protocol::Timer _beat;
    int _silentBeats = 0;
    std::optional<double> _roundTripMs;

    std::shared_ptr<MatchConnection> _match;
    uint32_t _lastLink = 0;
    Lifetime _lifetime;
};

}  // namespace korvalen
