#pragma once

#include <cstdint>

namespace korvalen::sim {

class Frame;
struct Ball;
struct Gameplay;
enum class EGameplay : uint8_t;

// What differs from mode to mode. A mode keeps its state in the Gameplay.
class IGameplay {
public:
    virtual ~IGameplay() = default;

    // The match goes on.
    virtual bool IsActive(const Gameplay& gameplay) const = 0;

    // Places the players in the teams, and starts the mode's data.
    virtual void Initialize(const Frame& frame, Gameplay& gameplay) const = 0;

    // Makes IsActive false.
    virtual void Finish(Gameplay& gameplay) const = 0;

    // Each tick of play.
    virtual void Update(const Frame& /*frame*/, Gameplay& /*gameplay*/) const {}

    // Books the goal and raises EventScored. A goal that no car touched is credited to nobody.
    virtual void OnGoal(Frame& frame, Gameplay& gameplay, const Ball& ball, int32_t goalID) const = 0;
};

// Throws std::logic_error for EGameplay::None.
const IGameplay& GetImplementation(EGameplay logic);

}  // namespace korvalen::sim
