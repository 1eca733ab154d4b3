#include "server/rooms/match_host.h"

#include "base/clock.h"
#include "base/log.h"
#include "server/rooms/hosted_match.h"
#include "server/rooms/match_line.h"

namespace korvalen::server {

std::shared_ptr<HostedMatch> MatchHost::StartMatch(const protocol::Room& room) {
    auto match = std::make_shared<HostedMatch>(room);
    _matches.push_back(match);
    return match;
}

std::optional<double> MatchHost::Advance() {
    std::erase_if(_matches, [](const auto& match) { return match.expired(); });

    const double now = _clock.Seconds();
    std::optional<double> earliest;
    // A send may drop a connection, and so close a room and end its match: a later one, which is then passed over, or
    // this one, which is held until it is done. One that starts meanwhile waits for the next call.
    for (size_t index = 0, count = _matches.size(); index < count; ++index) {
        const std::shared_ptr<HostedMatch> match = _matches[index].lock();
        if (!match) continue;
        const std::optional<double> deadline = Advance(*match, now);
        if (deadline && (!earliest || *deadline < *earliest)) earliest = deadline;
    }
    return earliest;
}

// The fault is the match's own, and must not stop the beat of every other.
std::optional<double> MatchHost::Advance(HostedMatch& match, double now) {
    try {
        return match.Advance(now);
    } catch (const std::exception& error) {
        log::Error("Ended a match after an error: {}", error.what());
        match.End();
        return std::nullopt;
    }
}

void MatchHost::ReceiveDatagram(const protocol::Address& sender, ByteView datagram) const {
    const std::optional<uint32_t> channel = protocol::DatagramSeal::ChannelOf(datagram);
    const auto found = channel ? _linesByChannel.find(*channel) : _linesByChannel.end();
    if (found != _linesByChannel.end()) found->second->ReceiveDatagram(sender, datagram);
}

protocol::DatagramChannel MatchHost::AddLine(MatchLine& line) {
    while (true) {
        const auto channel = protocol::DatagramChannel::Random();
        if (_linesByChannel.emplace(channel.id, &line).second) return channel;
    }
}

}  // namespace korvalen::server
