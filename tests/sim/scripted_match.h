#pragma once

#include "sim/frame/frame.h"

namespace korvalen::sim {

// A match on the shipped assets that a test steps by hand. Every seat starts as a person who does nothing.
class ScriptedMatch {
public:
    static const AssetDatabase& Assets();
    static RuntimeConfig Config(const char* mode);

    // Player data as the runner attaches it.
    static Bytes MessageOf(const RuntimePlayer& player);

    explicit ScriptedMatch(const RuntimeConfig& config);
    explicit ScriptedMatch(const char* mode = "GameplayTeams1vs1") : ScriptedMatch(Config(mode)) {}

    void Tick(int count = 1);

    // Throws when the state does not come.
    void TickUntil(EGameplayState state);

    // Runs one tick with the message attached.
    void Send(int seat, const Bytes& message);

    void Hold(int seat, const Input& input) { inputs.seats[seat].bytes = input.ToBytes(); }

    // Moves the ball into the goal that a team defends, and runs the tick that notices.
    void PutBallInGoalOf(int teamIndex);

    Gameplay& Rules() { return *frame.GetGameplay(); }
    Car& CarOf(int seat) { return *frame.GetCar(PlayerRef(seat)); }
    int CarCount() const;

    // All since the start, oldest first.
    template <class Event>
    std::vector<Event> Raised() const {
        std::vector<Event> found;
        for (const AnyEvent& event : events) {
            if (const Event* match = std::get_if<Event>(&event)) found.push_back(*match);
        }
        return found;
    }

    Frame frame;
    lockstep::TickInputs inputs;
    std::vector<AnyEvent> events;
};

}  // namespace korvalen::sim
