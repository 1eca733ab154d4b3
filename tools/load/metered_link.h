#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "lockstep/relay/peer_link.h"

namespace korvalen::load {

struct LinkFigures {
    // As on an IPv4 network: with sealing, TLS, and the UDP, TCP and IP headers.
    double bytesDown = 0;
    double bytesUp = 0;
    // For each tick, when it arrived less its place in the match, in seconds. The least is a tick that was on time.
    std::vector<double> tickOffsets;
};

// Stands between a runner and its link, and measures what passes.
class MeteredLink final : public lockstep::PeerLink {
public:
    explicit MeteredLink(std::unique_ptr<lockstep::PeerLink> link) : _link(std::move(link)) {}

    // Takes in what has arrived: a datagram is timed from when it reached the machine, where the link can tell, and
    // anything else from now.
    void Collect(double now);

    // Since the last call.
    LinkFigures TakeFigures();

    void SendReliable(ByteView message) override;
    void SendDatagram(ByteView message) override;
    std::optional<Bytes> Receive() override;

private:
    void Measure(ByteView message, double now);

    std::unique_ptr<lockstep::PeerLink> _link;
    std::deque<Bytes> _inbox;
    int32_t _newestTick = 0;
    LinkFigures _figures;
};

}  // namespace korvalen::load
