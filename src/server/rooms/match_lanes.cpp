#include "server/rooms/match_lanes.h"

#include <algorithm>
#include <tuple>

#include "base/log.h"
#include "protocol/rooms/room_notices.h"
#include "server/host/peer.h"
#include "server/rooms/match_line.h"

namespace korvalen::server {

using namespace protocol;
using namespace protocol::rooms;

namespace {

// The steps of a thread's busy share by which the lanes are told apart.
constexpr int kBusySteps = 10;

}  // namespace

MatchLanes::MatchLanes(std::unique_ptr<MatchHost> own) : _own(std::move(own)) {
    _lanes.push_back({*_own, {}});
}

MatchLanes::MatchLanes(std::vector<std::pair<MatchHost*, Handoff>> hosts, Handoff toHub) : _toHub(std::move(toHub)) {
    _lanes.reserve(hosts.size());
    for (auto& [host, handoff] : hosts) _lanes.push_back({*host, std::move(handoff)});
}

void MatchLanes::Lane::Run(std::function<void(MatchHost&)> task) const {
    if (!handoff) return task(host);
    handoff([&host = host, task = std::move(task)] { task(host); });
}

std::shared_ptr<PlacedMatch> MatchLanes::StartMatch(const Room& room, const RoomLimits& limits) {
    // A lane that is full takes one only when all are, as a room that started before may still start its match. Of
    // the others, a lane that has been busier by a tenth of a core takes one after the rest: the hub's own also
    // carries every connection and login, and would be the busiest of all with as many matches. Within that, the lane
    // that holds the fewest, as many start before the load of a second shows them; the hub's own the last of equals.
    const auto isLighter = [this](const Lane& one, const Lane& other) {
        const auto weight = [this](const Lane& lane) {
            const ThreadLoad& load = lane.host.Load();
            return std::tuple(load.isFull.load(), static_cast<int>(load.busyShare * kBusySteps), lane.placed,
                              &lane == &_lanes.front());
        };
        return weight(one) < weight(other);
    };
    Lane& lane = *std::ranges::min_element(_lanes, isLighter);
    return std::make_shared<PlacedMatch>(*this, lane, room, limits);
}

void MatchLanes::Measure() {
    const auto isFull = [](const Lane& lane) { return lane.host.Load().isFull.load(); };
    const bool wasFull = std::exchange(_isFull, std::ranges::all_of(_lanes, isFull));
    if (_isFull == wasFull) return;

    std::string loads;
    for (const Lane& lane : _lanes) {
        const ThreadLoad& load = lane.host.Load();
        loads += fmt::format("{}{:.0f}% busy, {:.1f}% of ticks late", loads.empty() ? "" : "; ", load.busyShare * 100,
                             load.lateShare * 100);
    }
    if (_isFull) {
        log::Warning("The server is full, and makes no new rooms until it has room again: {}", loads);
    } else {
        log::Info("The server has room again: {}", loads);
    }
}

PlacedMatch::PlacedMatch(MatchLanes& lanes, MatchLanes::Lane& lane, const Room& room, const RoomLimits& limits)
    : _lanes(lanes), _lane(lane), _id(++lanes._lastId), _roster(MatchRoster::Of(room)) {
    ++_lane.placed;
    _lane.Run([id = _id, roster = _roster, limits](MatchHost& host) { host.StartMatch(id, roster, limits); });
}

PlacedMatch::~PlacedMatch() {
    --_lane.placed;
    _lane.Run([id = _id](MatchHost& host) { host.EndMatch(id); });
}

void PlacedMatch::Refresh(const Room& room) {
    if (_roster.IsOf(room)) return;
    _roster = MatchRoster::Of(room);
    _lane.Run([id = _id, roster = _roster](MatchHost& host) { host.SetRoster(id, roster); });
}

std::unique_ptr<PlacedLine> PlacedMatch::OpenLine(Peer& peer, int32_t playerId, uint32_t link) {
    const uint64_t id = ++_lanes._lastId;
    _lane.Run([id, match = _id, player = EndOf(peer), playerId, link](MatchHost& host) {
        host.OpenLine(id, match, player, playerId, link);
    });
    return std::make_unique<PlacedLine>(_lane, id);
}

// A peer is destroyed on the hub's thread alone, so another thread reaches it by handing over to that one.
PlayerEnd PlacedMatch::EndOf(Peer& peer) const {
    if (!_lane.handoff) {
        return {[&peer](const Notice& notice) { peer.Send(notice); },
                [&peer](const std::string& reason) { peer.Close(reason); }};
    }
    return {[toHub = _lanes._toHub, peer = peer.weak_from_this()](Notice notice) {
                toHub([peer, notice = std::move(notice)] {
                    if (const std::shared_ptr<Peer> reached = peer.lock()) reached->Send(notice);
                });
            },
            [toHub = _lanes._toHub, peer = peer.weak_from_this()](std::string reason) {
                toHub([peer, reason = std::move(reason)] {
                    if (const std::shared_ptr<Peer> reached = peer.lock()) reached->Close(reason);
                });
            }};
}

PlacedLine::~PlacedLine() {
    _lane.Run([id = _id](MatchHost& host) { host.CloseLine(id); });
}

void PlacedLine::ReceiveReliable(const LinkMessage& message) {
    if (!_lane.handoff) return _lane.host.ReceiveReliable(_id, message);
    _lane.Run([id = _id, message](MatchHost& host) {
        try {
            host.ReceiveReliable(id, message);
        } catch (const MalformedMessage& error) {
            host.CloseLinePlayer(id, error.what());
        }
    });
}

}  // namespace korvalen::server
