#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "server/rooms/hosted_match.h"
#include "server/rooms/match_host.h"

namespace korvalen::server {

class Peer;
class PlacedLine;
class PlacedMatch;

// Runs a task on another thread's loop, after what is already there.
using Handoff = std::function<void(std::function<void()>)>;

struct LaneFigures;

// The network threads on which the hub places its rooms' matches, as the hub's own thread sees them. A match stays on
// its lane from its start to its end, and everything that the hub asks of it is handed over to that thread, so that no
// tick waits for a lock that another thread holds. Hub's thread only.
class MatchLanes {
public:
    struct Lane {
        MatchHost& host;
        // Empty for the hub's own thread, where the hub calls the host itself.
        Handoff handoff;
        int placed = 0;

        // On the host's own thread.
        void Run(std::function<void(MatchHost&)> task) const;
    };

    // The hub's thread alone.
    explicit MatchLanes(std::unique_ptr<MatchHost> own);
    // The first host is the hub's own; toHub reaches the hub's thread from the others.
    MatchLanes(std::vector<std::pair<MatchHost*, Handoff>> hosts, Handoff toHub);

    MatchHost& Own() { return _lanes.front().host; }

    // On the lane with the most room. The hub's own thread also carries every connection and login, which are in its
    // busy share, so it takes fewer matches than the others, and none while that work keeps it busy.
    std::shared_ptr<PlacedMatch> StartMatch(const protocol::Room& room, const RoomLimits& limits);

    // A room was made whose match may start within a few seconds.
    void ExpectMatch(double now) { _expected.push_back(now); }

    // Whether the server takes no new room: every lane is past what its thread can carry, as last measured, or would
    // be once the matches placed and those expected tick. A change goes to the log.
    bool IsFull() const { return _isFull || WouldBeFull(); }
    // On the hub's beat, which also lets the matches that were expected too long ago go.
    void Measure(double now);

private:
    friend class PlacedMatch;
    friend class PlacedLine;

    std::vector<LaneFigures> Figures() const;
    bool WouldBeFull() const;

    std::unique_ptr<MatchHost> _own;
    std::vector<Lane> _lanes;
    Handoff _toHub;
    uint64_t _lastId = 0;
    // When each room that is expected to start a match was made, oldest first.
    std::deque<double> _expected;
    // As measured, or held for a moment after the matches to come last made the server full, so that it is not told
    // to the log each time one starts.
    bool _isFull = false;
    double _heldFullUntil = 0;
    bool _wasFull = false;
};

// What a lane measured over its last second, and the matches placed on it since.
struct LaneFigures {
    float busyShare = 0;
    int ticking = 0;
    int placed = 0;
    // The hub's own, beside others: much of its busy share is not its matches'.
    bool doesOtherWork = false;
};

// Of the lanes, the one to take the next match: the one that will be least busy once the matches placed on it tick, at
// what a ticking match costs the lanes that do no other work, told apart by tenths of a core, and within that the one
// that holds the fewest.
// A lane's busy share is a second old, and many matches may be placed meanwhile. Whether a lane was late does not
// count: a thread that the system held up for a moment, as a crowd's logins may make it, would be passed over while the
// others took on more than they carry.
size_t LightestLane(std::span<const LaneFigures> lanes);

// Whether the lanes would be past what their threads carry once their matches that have yet to tick, and so many more,
// do, at what each ticking match cost them: a crowd of matches taken on in one second costs little until its players
// are in, and would be let in past what the threads carry.
bool WouldBeFull(std::span<const LaneFigures> lanes, int expected);

// A match as its room sees it, wherever it runs. It ends with this object.
class PlacedMatch {
public:
    PlacedMatch(MatchLanes& lanes, MatchLanes::Lane& lane, const protocol::Room& room, const RoomLimits& limits);
    PlacedMatch(const PlacedMatch&) = delete;
    PlacedMatch& operator=(const PlacedMatch&) = delete;
    ~PlacedMatch();

    // Tells the match of its room's players when they have changed.
    void Refresh(const protocol::Room& room);

    // The peer stays until the line is destroyed.
    std::unique_ptr<PlacedLine> OpenLine(Peer& peer, int32_t playerId, uint32_t link);

private:
    PlayerEnd EndOf(Peer& peer) const;

    MatchLanes& _lanes;
    MatchLanes::Lane& _lane;
    uint64_t _id;
    MatchRoster _roster;
};

// A player's line to a placed match.
class PlacedLine {
public:
    PlacedLine(MatchLanes::Lane& lane, uint64_t id) : _lane(lane), _id(id) {}
    PlacedLine(const PlacedLine&) = delete;
    PlacedLine& operator=(const PlacedLine&) = delete;
    ~PlacedLine();

    // Throws MalformedMessage when the match runs on the hub's thread; elsewhere the match ends the connection itself.
    void ReceiveReliable(const protocol::rooms::LinkMessage& message);

private:
    MatchLanes::Lane& _lane;
    uint64_t _id;
};

}  // namespace korvalen::server
