/*
 * Plays a match in simulated time, advancing the network and the devices by hand one tick at a
 * time. Each device has its own referee, and the figures for the whole match are drawn from all of
 * them.
 */
#include "match/match.h"

#include <algorithm>

namespace korvalen::match {

Match::Match(const MatchMaker& maker, const MatchPlan& plan, std::optional<lockstep::LinkConditions> conditions) {
    if (!conditions) {
        _devices.emplace_back(maker, plan, _localClock);
        return;
    }
    _network.emplace(plan.SeatCount(), *conditions, static_cast<uint32_t>(plan.seed));
    for (int player = 0; player < plan.SeatCount(); ++player) {
        _links.push_back(&_network->Connect(std::to_string(player)));
        // Built in place in a deque, which does not move its elements as it grows, because a
        // device's callbacks hold its address.
        _devices.emplace_back(maker, plan, _network->Time(), _links.back());
    }
}

void Match::Step() {
    constexpr double kSeconds = 1.0 / lockstep::kTickRate;
    // The network goes first, so that what arrives within this tick is there when the devices
    // advance.
    if (_network) _network->Advance(kSeconds);
    for (Device& device : _devices) device.Runner().Advance(kSeconds);
}

void Match::Play() {
    while (!std::ranges::all_of(_devices, &Referee::IsOver, &Device::Refereeing)) Step();
}

// A device counts once however many desyncs it saw. The first one's checksum is compared with
// itself, so only a reported desync can count it.
int Match::Desyncs() const {
    return static_cast<int>(std::ranges::count_if(_devices, [&](const Device& device) {
        return device.Desyncs() > 0 || device.Refereeing().Result().checksum != Result().checksum;
    }));
}

int32_t Match::MaxRollback() const {
    return std::ranges::max_element(_devices, {}, &Device::MaxRollback)->MaxRollback();
}

// An average over the match, so 450,000 bytes in 90 s give 5,000. The two directions may come from
// different players, and without links both stay 0.
Match::Traffic Match::PeakTraffic() const {
    Traffic peak;
    for (lockstep::SimulatedLink* link : _links) {
        const auto rate = [&](const lockstep::SimulatedPath& path) {
            return static_cast<size_t>(static_cast<double>(path.WireBytes()) / _network->Time().Seconds());
        };
        peak.downBytesPerSecond = std::max(peak.downBytesPerSecond, rate(link->Down()));
        peak.upBytesPerSecond = std::max(peak.upBytesPerSecond, rate(link->Up()));
    }
    return peak;
}

}  // namespace korvalen::match
