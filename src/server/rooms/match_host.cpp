#include "server/rooms/match_host.h"

#include "base/clock.h"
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
    for (const auto& match : _matches) {
        const std::optional<double> deadline = match.lock()->Advance(now);
        if (deadline && (!earliest || *deadline < *earliest)) earliest = deadline;
    }
    return earliest;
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
