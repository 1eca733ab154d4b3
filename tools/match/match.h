#pragma once

#include <deque>
#include <optional>

#include "lockstep/relay/simulated_network.h"
#include "match/device.h"

namespace korvalen::match {

// One match without a window: on a single device, or on one for each seat with a simulated network between them.
class Match {
public:
    Match(const MatchMaker& maker, const MatchPlan& plan, std::optional<lockstep::LinkConditions> conditions = {});

    // A sixtieth of a second passes.
    void Step();

    // Until it is over on every device.
    void Play();

    std::deque<Device>& Devices() { return _devices; }

    // The first device's.
    const MatchResult& Result() const { return _devices.front().Refereeing().Result(); }

    // How many devices were told of a desync, or ended on another checksum than the first.
    int Desyncs() const;
    int32_t MaxRollback() const;

    // On the wire, for the busiest player.
    struct Traffic {
        size_t downBytesPerSecond = 0;
        size_t upBytesPerSecond = 0;
    };
    Traffic PeakTraffic() const;

private:
    ManualClock _localClock;
    std::optional<lockstep::SimulatedNetwork> _network;
    std::vector<lockstep::SimulatedLink*> _links;
    std::deque<Device> _devices;
};

}  // namespace korvalen::match
