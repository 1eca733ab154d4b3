#include "server/rooms/match_host.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "base/clock.h"
#include "base/log.h"
#include "server/rooms/hosted_match.h"
#include "server/rooms/match_line.h"

namespace korvalen::server {

namespace {

// A tick that goes out later than this is late, as players would feel it; matches whose ticks fall close together
// share one wake-up, so that some lateness is by design.
constexpr double kLateSeconds = 0.005;
constexpr double kMeasureSeconds = 1;

// The matches whose ticks fall due at one wake-up are sent one after another, and the last goes out as late as the
// others took. So a match's ticks begin in whichever of these parts of a tick's time the fewest others tick in.
constexpr int kTickPhases = 8;
constexpr double kTickSeconds = 1.0 / lockstep::kTickRate;

// A chosen start lies where an eighth begins, which the rounding of a clock that has run for long may put a hair to
// either side of.
int PhaseOf(double time) {
    const double part = std::fmod(time, kTickSeconds) / kTickSeconds;
    return static_cast<int>(std::lround(part * kTickPhases)) % kTickPhases;
}

// A thread is full once its busy share holds over a second, or this share of late ticks over two in a row, and no
// longer once both have been below the lower figures for a few seconds in a row. A machine that others share can hold
// a thread up now and then, as a crowd of players logging in at once does, which the lateness must bear.
constexpr float kFullLateShare = 0.02f;
constexpr int kFullLateSeconds = 2;
constexpr float kFreeBusyShare = 0.6f;
constexpr float kFreeLateShare = 0.002f;
constexpr int kFreeSeconds = 3;

double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

MatchHost::MatchHost(const Clock& clock, DatagramSender sender, Lane lane, Forwarder forward)
    : _clock(clock),
      _sender(std::move(sender)),
      _lane(lane),
      _forward(std::move(forward)),
      _startTime(std::bind_front(&MatchHost::StartTime, this)) {}

// The lines go before the matches that they are attached to.
MatchHost::~MatchHost() {
    _keptLines.clear();
}

std::shared_ptr<HostedMatch> MatchHost::StartMatch(MatchRoster roster, const RoomLimits& limits) {
    auto match = std::make_shared<HostedMatch>(std::move(roster), limits);
    _matches.push_back(match);
    return match;
}

void MatchHost::StartMatch(uint64_t id, MatchRoster roster, const RoomLimits& limits) {
    _kept[id] = StartMatch(std::move(roster), limits);
}

void MatchHost::SetRoster(uint64_t id, MatchRoster roster) {
    if (const auto found = _kept.find(id); found != _kept.end()) found->second->SetRoster(std::move(roster));
}

void MatchHost::EndMatch(uint64_t id) {
    _kept.erase(id);
}

void MatchHost::OpenLine(uint64_t id, uint64_t matchId, PlayerEnd player, int32_t playerId, uint32_t link) {
    const auto match = _kept.find(matchId);
    if (match == _kept.end()) return;
    _keptLines.erase(id);
    _keptLines[id] = std::make_unique<MatchLine>(*this, match->second, std::move(player), playerId, link);
}

void MatchHost::ReceiveReliable(uint64_t lineId, const protocol::rooms::LinkMessage& message) {
    if (const auto found = _keptLines.find(lineId); found != _keptLines.end()) found->second->ReceiveReliable(message);
}

void MatchHost::CloseLinePlayer(uint64_t lineId, std::string reason) {
    if (const auto found = _keptLines.find(lineId); found != _keptLines.end()) found->second->Close(std::move(reason));
}

void MatchHost::CloseLine(uint64_t id) {
    // Taken out first, as closing it can reach this host again.
    const auto found = _keptLines.find(id);
    if (found == _keptLines.end()) return;
    const std::unique_ptr<MatchLine> line = std::move(found->second);
    _keptLines.erase(found);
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
    Measure(_clock.Seconds());
    return earliest;
}

// The fault is the match's own, and must not stop the beat of every other.
std::optional<double> MatchHost::Advance(HostedMatch& match, double now) {
    if (const std::optional<double> due = match.DueAt(); due && now >= *due) {
        ++_dueTicks;
        if (now - *due > kLateSeconds) ++_lateTicks;
    }
    try {
        return match.Advance(now, _startTime);
    } catch (const std::exception& error) {
        log::Error("Ended a match after an error: {}", error.what());
        match.End();
        return std::nullopt;
    }
}

// The soonest start, within a tick, in the part of a tick that the fewest of the host's matches tick in.
double MatchHost::StartTime(double now) const {
    std::array<int, kTickPhases> ticking{};
    for (const std::weak_ptr<HostedMatch>& each : _matches) {
        const std::shared_ptr<HostedMatch> match = each.lock();
        const std::optional<double> started = match ? match->StartedAt() : std::nullopt;
        if (started) ++ticking[static_cast<size_t>(PhaseOf(*started))];
    }
    const double tickBegan = std::floor(now / kTickSeconds) * kTickSeconds;
    std::optional<std::pair<int, double>> best;
    for (int phase = 0; phase < kTickPhases; ++phase) {
        double start = tickBegan + kTickSeconds * phase / kTickPhases;
        if (start < now) start += kTickSeconds;
        const std::pair candidate{ticking[static_cast<size_t>(phase)], start};
        if (!best || candidate < *best) best = candidate;
    }
    return best->second;
}

void MatchHost::Measure(double now) {
    if (now < _measuredSince + kMeasureSeconds) return;
    const double processor = ProcessorSeconds();
    if (_measuredSince > 0) {
        const auto busy = static_cast<float>((processor - _processorSince) / (now - _measuredSince));
        const float late = _dueTicks > 0 ? static_cast<float>(_lateTicks) / static_cast<float>(_dueTicks) : 0;
        _load.busyShare = busy;
        _load.lateShare = late;
        _load.ticking = static_cast<int>(std::ranges::count_if(_matches, [](const std::weak_ptr<HostedMatch>& each) {
            const std::shared_ptr<HostedMatch> match = each.lock();
            return match && match->IsTicking();
        }));
        const bool isCalm = busy < kFreeBusyShare && late < kFreeLateShare;
        _calmSeconds = isCalm ? _calmSeconds + 1 : 0;
        _lateSeconds = late >= kFullLateShare ? _lateSeconds + 1 : 0;
        if (_load.isFull) {
            _load.isFull = _calmSeconds < kFreeSeconds;
        } else {
            _load.isFull = busy >= kFullBusyShare || _lateSeconds >= kFullLateSeconds;
        }
    }
    _measuredSince = now;
    _processorSince = processor;
    _dueTicks = 0;
    _lateTicks = 0;
}

void MatchHost::ReceiveDatagram(const protocol::Address& sender, ByteView datagram) const {
    const std::optional<uint32_t> channel = protocol::DatagramSeal::ChannelOf(datagram);
    if (!channel) return;
    if (const int lane = Lane::Of(*channel, _lane.count); lane != _lane.index) {
        if (_forward) _forward(lane, sender, datagram);
        return;
    }
    const auto found = _linesByChannel.find(*channel);
    if (found != _linesByChannel.end()) found->second->ReceiveDatagram(sender, datagram);
}

protocol::DatagramChannel MatchHost::AddLine(MatchLine& line) {
    while (true) {
        const auto channel = protocol::DatagramChannel::Random();
        if (Lane::Of(channel.id, _lane.count) != _lane.index) continue;
        if (_linesByChannel.emplace(channel.id, &line).second) return channel;
    }
}

}  // namespace korvalen::server
