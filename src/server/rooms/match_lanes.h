#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "server/rooms/hosted_match.h"
#include "server/rooms/match_host.h"

namespace korvalen::server {

class Peer;
class PlacedLine;
class PlacedMatch;

// Runs a task on another thread's loop, after what is already there.
using Handoff = std::function<void(std::function<void()>)>;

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

    // On the lane with the most room.
    std::shared_ptr<PlacedMatch> StartMatch(const protocol::Room& room, const RoomLimits& limits);

    // Whether every lane is past what its thread can carry, as last measured. A change goes to the log.
    bool IsFull() const { return _isFull; }
    void Measure();

private:
    friend class PlacedMatch;
    friend class PlacedLine;

    std::unique_ptr<MatchHost> _own;
    std::vector<Lane> _lanes;
    Handoff _toHub;
    uint64_t _lastId = 0;
    bool _isFull = false;
};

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
