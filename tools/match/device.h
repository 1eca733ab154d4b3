#pragma once

#include <vector>

#include "match/match_plan.h"
#include "match/referee.h"
#include "match/scripted_player.h"
#include "sim/run/runner.h"

namespace korvalen::match {

// What one player's machine is to a match: a runner, the controls of its local seats, and a referee of its own.
class Device {
public:
    // Without a link the whole match is local. Everything that is handed in must outlive the device.
    Device(const MatchMaker& maker, const MatchPlan& plan, const Clock& clock, lockstep::PeerLink* link = nullptr);

    sim::Runner& Runner() { return _runner; }
    const Referee& Refereeing() const { return _referee; }
    int Desyncs() const { return _desyncs; }

    // The most ticks that one correction has simulated again.
    int32_t MaxRollback() const { return _maxRollback; }

    // Each input of a local seat, which a handler may still change.
    Event<sim::Input&> Polled;

private:
    sim::Input Poll(int seat);
    void SendPlayerData();

    MatchPlan _plan;
    std::vector<ScriptedPlayer> _scripts;  // By seat.
    sim::Runner _runner;
    Referee _referee;
    int _desyncs = 0;
    int32_t _maxRollback = 0;
    Lifetime _lifetime;
};

}  // namespace korvalen::match
