/*
 * Connects a simulation runner to the scripts that feed its seats and to the referee that judges
 * its frames. The runner calls Poll for input, and its events send the player data, feed the
 * referee and update the desync and rollback figures.
 */
#include "match/device.h"

#include <algorithm>

#include "sim/frame/frame.h"

namespace korvalen::match {

Device::Device(const MatchMaker& maker, const MatchPlan& plan, const Clock& clock, lockstep::PeerLink* link)
    : _plan(plan),
      _runner(maker.Assets(), clock,
              {.gameMode = link ? sim::GameMode::Multiplayer : sim::GameMode::Local,
               .runtimeConfig = maker.MakeConfig(plan),
               .pollInput = [this](int seat) { return Poll(seat); },
               .link = link}) {
    // Every seat gets a script, even an unscripted one, so that the seat stays the index. With
    // seed 1, seats 0 and 1 get 16777217 and 33554433, the same on each device.
    for (int seat = 0; seat < plan.SeatCount(); ++seat) _scripts.emplace_back(plan.seed ^ ((seat + 1) << 24));

    _runner.GameStarted.Subscribe(_lifetime, [this] { SendPlayerData(); });
    _runner.FrameVerified.Subscribe(_lifetime, [this](const sim::Frame& frame) { _referee.Observe(frame); });
    _runner.Desynced.Subscribe(_lifetime, [this](const lockstep::DesyncReport&) { ++_desyncs; });
    _runner.PredictionCorrected.Subscribe(_lifetime, [this](const sim::Frame&, const sim::Frame& corrected) {
        // Correcting frame 120 while 112 is the last verified one counts as 8.
        _maxRollback = std::max(_maxRollback, corrected.Number() - _runner.VerifiedFrame().Number());
    });
}

sim::Input Device::Poll(int seat) {
    sim::Input input;
    if (_plan.PlayedBy(seat) == kScripted) input = _scripts[seat].Poll(_runner.CurrentFrame(), seat);
    // Raised for unscripted seats too, so a handler can steer an idle one from its empty input.
    Polled.Raise(input);
    return input;
}

void Device::SendPlayerData() {
    for (const int seat : _runner.LocalPlayers()) _runner.SendPlayerData(seat, _runner.Config().AIConfigs[seat]);
}

}  // namespace korvalen::match
