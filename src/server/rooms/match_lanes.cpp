/*
 * Spreads matches over the network threads and carries the hub's calls to the thread that each
 * match was placed on. The hub's thread reads the load that each host publishes, adds what the
 * matches placed but not yet ticking will cost, and from that picks a lane or finds the server
 * full. Placed matches and lines are handles that hold an id from one shared counter, under which
 * the host keeps the real object. Calls for one lane must run in the order they were made, as a
 * line opens only on a match that its host already keeps.
 */
#include "server/rooms/match_lanes.h"

#include <algorithm>
#include <optional>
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

// Until so many matches tick, what one costs cannot be told from the rest of the threads' work.
constexpr int kFewestMeasured = 10;

// A room's match that has not started within this long is no longer counted on.
constexpr double kExpectedSeconds = 5;
constexpr double kHeldFullSeconds = 1;

// The ticking count is from the last measurement, while placed drops as soon as a match ends: with
// 3 placed and 5 still counted as ticking, none wait, rather than -2.
int Waiting(const LaneFigures& lane) {
    return std::max(0, lane.placed - lane.ticking);
}

// What a ticking match costs the lanes that do no other work, in shares of a core; none until enough tick to tell.
std::optional<float> CostPerMatch(std::span<const LaneFigures> lanes) {
    float busy = 0;
    int ticking = 0;
    for (const LaneFigures& lane : lanes) {
        if (lane.doesOtherWork) continue;
        busy += lane.busyShare;
        ticking += lane.ticking;
    }
    // This also keeps the division from a zero count. Lanes at 0.3 and 0.2 with 15 and 10 matches
    // ticking give 0.5 / 25, or 0.02 a match.
    if (ticking < kFewestMeasured) return std::nullopt;
    return busy / static_cast<float>(ticking);
}

// What the lane's thread is busy with once its placed matches tick.
float Projected(const LaneFigures& lane, float perMatch) {
    return lane.busyShare + perMatch * static_cast<float>(Waiting(lane));
}

}  // namespace

// Weighs the sum of all lanes against the sum of their limits, so one lane may be past its own
// while another has room. Take the hub's lane at 0.5 and another at 0.4 with 20 ticking, none
// waiting: a match costs 0.02, so 20 expected give 1.3, below the limit of 1.4, and 30 give 1.5,
// which is full.
bool WouldBeFull(std::span<const LaneFigures> lanes, int expected) {
    const std::optional<float> perMatch = CostPerMatch(lanes);
    if (!perMatch) return false;
    float projected = *perMatch * static_cast<float>(expected);
    for (const LaneFigures& lane : lanes) projected += Projected(lane, *perMatch);
    return projected >= kFullBusyShare * static_cast<float>(lanes.size());
}

// Without a known cost the busy share counts as it stands. Shares of 0.31 and 0.38 both fall in
// step 3, so the lane with fewer matches placed wins; if those are equal too, the earlier lane
// does.
size_t LightestLane(std::span<const LaneFigures> lanes) {
    const float perMatch = CostPerMatch(lanes).value_or(0);
    const auto weight = [perMatch](const LaneFigures& lane) {
        return std::tuple(static_cast<int>(Projected(lane, perMatch) * kBusySteps), lane.placed);
    };
    return static_cast<size_t>(std::ranges::min_element(lanes, {}, weight) - lanes.begin());
}

MatchLanes::MatchLanes(std::unique_ptr<MatchHost> own) : _own(std::move(own)) {
    _lanes.push_back({*_own, {}});
}

MatchLanes::MatchLanes(std::vector<std::pair<MatchHost*, Handoff>> hosts, Handoff toHub) : _toHub(std::move(toHub)) {
    // Placed matches and lines keep references to these lanes, so the vector must not grow once
    // the first match is placed.
    _lanes.reserve(hosts.size());
    for (auto& [host, handoff] : hosts) _lanes.push_back({*host, std::move(handoff)});
}

void MatchLanes::Lane::Run(std::function<void(MatchHost&)> task) const {
    if (!handoff) return task(host);
    // The task may run long after this returns, so it holds the host by reference and nothing of
    // the lane; the host must outlive it.
    handoff([&host = host, task = std::move(task)] { task(host); });
}

std::shared_ptr<PlacedMatch> MatchLanes::StartMatch(const Room& room, const RoomLimits& limits) {
    // Also when the server is full, as a room that was made before may still start its match.
    Lane& lightest = _lanes[LightestLane(Figures())];
    // Whichever room starts, the oldest expectation goes, as only their number is used. Left in,
    // this match would count twice, as expected and as placed.
    if (!_expected.empty()) _expected.pop_front();
    return std::make_shared<PlacedMatch>(*this, lightest, room, limits);
}

std::vector<LaneFigures> MatchLanes::Figures() const {
    std::vector<LaneFigures> figures;
    for (const Lane& lane : _lanes) {
        const ThreadLoad& load = lane.host.Load();
        figures.push_back({load.busyShare, load.ticking, lane.placed});
    }
    // A lone lane stays unmarked, or there would be no lane left to tell a match's cost from.
    if (figures.size() > 1) figures.front().doesOtherWork = true;
    return figures;
}

bool MatchLanes::WouldBeFull() const {
    return server::WouldBeFull(Figures(), static_cast<int>(_expected.size()));
}

void MatchLanes::Measure(double now) {
    while (!_expected.empty() && _expected.front() < now - kExpectedSeconds) _expected.pop_front();
    const auto isFull = [](const Lane& lane) { return lane.host.Load().isFull.load(); };
    // This comes before the state is worked out, so that the hold applies at once. If 10.0 is the
    // last time the projection is full, the hold lasts until 11.0.
    if (WouldBeFull()) _heldFullUntil = now + kHeldFullSeconds;
    _isFull = std::ranges::all_of(_lanes, isFull) || now < _heldFullUntil;
    const bool isFullNow = IsFull();
    // The exchange stores the new state and yields the old one, so only a change gets past this
    // line.
    if (isFullNow == std::exchange(_wasFull, isFullNow)) return;

    std::string loads;
    for (const Lane& lane : _lanes) {
        const ThreadLoad& load = lane.host.Load();
        loads += fmt::format("{}{:.0f}% busy, {:.1f}% of ticks late", loads.empty() ? "" : "; ", load.busyShare * 100,
                             load.lateShare * 100);
    }
    if (isFullNow) {
        log::Warning("The server is full, and makes no new rooms until it has room again: {}", loads);
    } else {
        log::Info("The server has room again: {}", loads);
    }
}

// The lane's count rises here and not when the host starts the match, so that the next placement
// already sees it.
PlacedMatch::PlacedMatch(MatchLanes& lanes, MatchLanes::Lane& lane, const Room& room, const RoomLimits& limits)
    : _lanes(lanes), _lane(lane), _id(++lanes._lastId), _roster(MatchRoster::Of(room)) {
    ++_lane.placed;
    _lane.Run([id = _id, roster = _roster, limits](MatchHost& host) { host.StartMatch(id, roster, limits); });
}

// The host only lets go of its own hold. A line still open on the match holds it too, and the
// match lasts until that line is closed.
PlacedMatch::~PlacedMatch() {
    --_lane.placed;
    _lane.Run([id = _id](MatchHost& host) { host.EndMatch(id); });
}

void PlacedMatch::Refresh(const Room& room) {
    if (_roster.IsOf(room)) return;
    _roster = MatchRoster::Of(room);
    _lane.Run([id = _id, roster = _roster](MatchHost& host) { host.SetRoster(id, roster); });
}

// The id is chosen here, so the handle can be returned before the other thread has opened the
// line. If the match is gone by then, no line opens, and later calls under that id do nothing.
std::unique_ptr<PlacedLine> PlacedMatch::OpenLine(Peer& peer, int32_t playerId, uint32_t link) {
    const uint64_t id = ++_lanes._lastId;
    _lane.Run([id, match = _id, player = EndOf(peer), playerId, link](MatchHost& host) {
        host.OpenLine(id, match, player, playerId, link);
    });
    return std::make_unique<PlacedLine>(_lane, id);
}

// A peer is destroyed on the hub's thread alone, so another thread reaches it by handing over to that one.
PlayerEnd PlacedMatch::EndOf(Peer& peer) const {
    // On the hub's own thread the line closes within the handle's destructor, so a plain reference
    // to the peer is enough.
    if (!_lane.handoff) {
        return {[&peer](const Notice& notice) { peer.Send(notice); },
                [&peer](const std::string& reason) { peer.Close(reason); }};
    }
    // Elsewhere the closing is only queued, and the line may outlive the peer for a moment. So it
    // holds a weak pointer, locked on the hub's thread, and its own copy of the way there.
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
    // The message is copied, as the caller's may be gone when the task runs. No caller is left to
    // catch an error either, so it closes the player's connection instead.
    _lane.Run([id = _id, message](MatchHost& host) {
        try {
            host.ReceiveReliable(id, message);
        } catch (const MalformedMessage& error) {
            host.CloseLinePlayer(id, error.what());
        }
    });
}

}  // namespace korvalen::server
