/*
 * Carries commands to a room server and sorts what comes back. Open connects and sends the Hello;
 * Receive then deals with pings, link traffic and a Goodbye itself, and queues the rest for
 * TakeNotice. A Welcome starts the beat, which pings the server and counts how long nothing has
 * been heard. Each ending runs through End, which drops the match, stops the beat and queues a
 * Goodbye behind the notices still waiting.
 */
#include "platform/rooms/room_connection.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "base/log.h"
#include "lockstep/relay/peer_link.h"
#include "platform/rooms/match_connection.h"

namespace korvalen {

using namespace protocol;
using namespace protocol::rooms;

namespace {

// Sooner than the stream's own time-out, because a match stands frozen until the game notices and rejoins. Beats are
// counted rather than seconds, so that a game that was itself held up does not blame the server.
constexpr double kBeatSeconds = 1;
// Each notice sets the count back to 0, so the first six beats of a silence still send a ping and
// the seventh gives the connection up.
constexpr int kMostSilentBeats = 6;

// The weight of the newest sample: an average of 100 ms and a sample of 200 ms give 125 ms.
constexpr double kRoundTripSmoothing = 0.25;
constexpr double kLongestRoundTripMs = 60'000;

DisconnectCause CauseOf(const Disconnection& why) {
    switch (why.cause) {
        case Disconnection::Cause::Unreachable: return DisconnectCause::ErrorOnConnect;
        case Disconnection::Cause::Untrusted: return DisconnectCause::SecurityErrorOnConnect;
        case Disconnection::Cause::TimedOut: return DisconnectCause::ClientTimeout;
        case Disconnection::Cause::Malformed: return DisconnectCause::InternalReceiveError;
        case Disconnection::Cause::Closed: break;
    }
    return DisconnectCause::ConnectionError;
}

}  // namespace

RoomConnection::RoomConnection(Network& network, ServerDirectory& directory, const Clock& clock)
    : _network(network), _directory(directory), _clock(clock), _connection(network), _beat(network.Loop()) {
    _connection.On<Notice>([this](Notice notice) { Receive(std::move(notice)); });
    _connection.closed.Subscribe(_lifetime, [this](const Disconnection& why) {
        log::Warning("The room connection ended: {}", why.detail);
        Lose(CauseOf(why));
    });
}

void RoomConnection::Open(const ServerEndpoint& server, Hello hello) {
    Close();
    _roundTripMs.reset();
    _server = server;
    _connection.Connect(server);
    Send({std::move(hello)});
}

void RoomConnection::Close() {
    // End queues a Goodbye of its own, so the queue has to be cleared after it, not before.
    End({});
    _notices.clear();
}

void RoomConnection::Fail(DisconnectCause cause) {
    Close();
    End(cause);
}

// For endings that the server did not announce. Its own Goodbye goes straight to End and is not
// reported to the directory.
void RoomConnection::Lose(DisconnectCause cause) {
    End(cause);
    _directory.ReportLost(_server);
}

void RoomConnection::End(DisconnectCause cause) {
    _match.reset();
    _beat.Cancel();
    _connection.Disconnect();
    _notices.push_back({Goodbye{cause}});
}

void RoomConnection::Send(const Command& command) {
    _connection.Send(command);
}

std::optional<Notice> RoomConnection::TakeNotice() {
    if (_notices.empty()) return std::nullopt;
    Notice notice = std::move(_notices.front());
    _notices.pop_front();
    return notice;
}

void RoomConnection::Receive(Notice notice) {
    _silentBeats = 0;
    if (const auto* ping = std::get_if<Ping>(&notice.body)) {
        MeasureRoundTrip(*ping);
    } else if (const auto* goodbye = std::get_if<Goodbye>(&notice.body)) {
        End(goodbye->cause);
    } else if (const auto* opened = std::get_if<LinkOpened>(&notice.body)) {
        // Link traffic that arrives while there is no match is dropped.
        if (_match) _match->Accept(*opened);
    } else if (auto* message = std::get_if<LinkMessage>(&notice.body)) {
        if (_match) _match->Accept(std::move(*message));
    } else {
        // The type is checked before the notice is moved away. The count was set to 0 above, so
        // this first beat cannot time out.
        if (std::holds_alternative<Welcome>(notice.body)) Beat();
        _notices.push_back(std::move(notice));
    }
}

void RoomConnection::Beat() {
    if (++_silentBeats > kMostSilentBeats) return Lose(DisconnectCause::ClientTimeout);
    Send({Ping{NowMs()}});
    _beat.Start(kBeatSeconds, [this] { Beat(); });
}

void RoomConnection::MeasureRoundTrip(const Ping& ping) {
    // Both are converted before the subtraction, so that no sentMs off the wire can overflow an
    // integer. A negative difference is then clamped to 0.
    const double elapsed = static_cast<double>(NowMs()) - static_cast<double>(ping.sentMs);
    const double sample = std::clamp(elapsed, 0.0, kLongestRoundTripMs);
    _roundTripMs = std::lerp(_roundTripMs.value_or(sample), sample, kRoundTripSmoothing);
}

int RoomConnection::RoundTripTimeMs() const {
    return static_cast<int>(std::lround(_roundTripMs.value_or(0)));
}

int64_t RoomConnection::NowMs() const {
    return std::llround(_clock.Seconds() * 1000);
}

std::unique_ptr<lockstep::PeerLink> RoomConnection::OpenMatchLink() {
    // Goes first, so that the previous link is dropped even when no new one can be made.
    _match.reset();
    if (!_connection.IsOpen()) return nullptr;
    try {
        _match = std::make_shared<MatchConnection>(_network, _connection, ++_lastLink);
    } catch (const NetworkError& error) {
        log::Error("{}", error.what());
        return nullptr;
    }
    return _match->Open();
}

}  // namespace korvalen
