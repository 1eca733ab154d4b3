#pragma once

#include <cstdlib>

#include "base/log.h"
#include "sim/scripted_match.h"

namespace korvalen::sim {

// A frame logs a fault in a tick and carries on. To a fuzzer, such a fault is a finding.
inline void AbortOnLoggedErrors() {
    log::Redirect([](log::Level level, std::string_view) {
        if (level == log::Level::Error) std::abort();
    });
}

// Random bytes seldom get past a decoder's first check, so they are also read as changes: two bytes of position, and
// the bits to flip there.
inline Bytes Corrupted(Bytes sound, ByteView changes) {
    for (; changes.size() >= 3; changes = changes.subspan(3)) {
        sound[(changes[0] | changes[1] << 8) % sound.size()] ^= changes[2];
    }
    return sound;
}

// Puts a match back to the first kick-off of a three against three, without playing up to it again.
inline ScriptedMatch& MatchAtKickOff() {
    static ScriptedMatch match("GameplayTeams3vs3");
    static const std::unique_ptr<lockstep::FrameBase> kKickOff = [] {
        AbortOnLoggedErrors();
        for (int seat = 3; seat < 6; ++seat) match.Send(seat, ScriptedMatch::MessageOf({.IsAI = true}));
        match.TickUntil(EGameplayState::Game);
        return match.frame.Clone();
    }();
    match.frame.CopyFrom(*kKickOff);
    match.events.clear();
    return match;
}

}  // namespace korvalen::sim
