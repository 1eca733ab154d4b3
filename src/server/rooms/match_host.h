#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "protocol/rooms/datagram_seal.h"
#include "protocol/transport/address.h"

namespace korvalen {
class Clock;
}

namespace korvalen::protocol::rooms {
struct LinkMessage;
}

namespace korvalen::server {

class HostedMatch;
class MatchLine;
struct MatchRoster;
struct PlayerEnd;
struct RoomLimits;

using DatagramSender = std::function<void(const protocol::Address&, ByteView)>;

// Which of the server's network threads a host runs on. A channel's first byte, which travels in the clear, names the
// thread of its match, so that the system can hand each datagram to that thread's socket.
struct Lane {
    int index = 0;
    int count = 1;

    static int Of(uint32_t channel, int count) { return static_cast<int>(channel & 0xff) % count; }
};

// A thread is full from this share of a core on: past it, the ticks of a thread that also runs the system's work on
// their datagrams begin to go out late, as each waits behind the others' more often.
inline constexpr float kFullBusyShare = 0.7f;

// How busy a host's thread has been over its last second, as the thread measured it; read from any thread.
struct ThreadLoad {
    // Of the thread's time, on a processor.
    std::atomic<float> busyShare = 0;
    // Of the ticks that were due, those that went out more than a little late.
    std::atomic<float> lateShare = 0;
    // The matches whose ticks had begun at the end of that second.
    std::atomic<int> ticking = 0;
    // Past what the thread can carry, with some hysteresis.
    std::atomic<bool> isFull = false;
};

// What the matches of one network thread share: the beat that drives them, and the UDP socket. It outlives them, and
// belongs to its thread.
class MatchHost {
public:
    // A datagram of another lane's channel is passed on there.
    using Forwarder = std::function<void(int lane, const protocol::Address&, ByteView)>;

    MatchHost(const Clock& clock, DatagramSender sender, Lane lane = {}, Forwarder forward = {});
    ~MatchHost();

    // The match runs for as long as the caller keeps it.
    std::shared_ptr<HostedMatch> StartMatch(MatchRoster roster, const RoomLimits& limits);

    // The same, kept by the host under an id that the room's thread chose.
    void StartMatch(uint64_t id, MatchRoster roster, const RoomLimits& limits);
    void SetRoster(uint64_t id, MatchRoster roster);
    void EndMatch(uint64_t id);
    void OpenLine(uint64_t id, uint64_t matchId, PlayerEnd player, int32_t playerId, uint32_t link);
    // Throws MalformedMessage.
    void ReceiveReliable(uint64_t lineId, const protocol::rooms::LinkMessage& message);
    // A line's player, told that the match cannot read what it sent.
    void CloseLinePlayer(uint64_t lineId, std::string reason);
    void CloseLine(uint64_t id);

    // Sends the ticks that are due, and tells when the next is. A match that fails is ended, and the others go on.
    std::optional<double> Advance();

    // Whatever no line can open is dropped without an answer.
    void ReceiveDatagram(const protocol::Address& sender, ByteView datagram) const;

    const ThreadLoad& Load() const { return _load; }

private:
    friend class MatchLine;

    std::optional<double> Advance(HostedMatch& match, double now);
    double StartTime(double now) const;
    void Measure(double now);
    protocol::DatagramChannel AddLine(MatchLine& line);

    const Clock& _clock;
    DatagramSender _sender;
    Lane _lane;
    Forwarder _forward;
    std::function<double(double)> _startTime;
    std::vector<std::weak_ptr<HostedMatch>> _matches;
    std::unordered_map<uint32_t, MatchLine*> _linesByChannel;
    std::map<uint64_t, std::shared_ptr<HostedMatch>> _kept;
    std::map<uint64_t, std::unique_ptr<MatchLine>> _keptLines;

    ThreadLoad _load;
    double _measuredSince = 0;
    double _processorSince = 0;
    int _dueTicks = 0;
    int _lateTicks = 0;
    int _calmSeconds = 0;
    int _lateSeconds = 0;
};

}  // namespace korvalen::server
