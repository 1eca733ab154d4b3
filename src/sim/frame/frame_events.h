#pragma once

#include <vector>

#include "lockstep/runner/frame_base.h"
#include "sim/frame/events.h"

namespace korvalen::sim {

// The events raised on a frame and not yet delivered. Raising one allocates nothing.
class FrameEvents {
public:
    FrameEvents() { _events.reserve(kMostInOneTick); }

    void Add(const AnyEvent& event) { _events.push_back(event); }

    void PlayersComplete() { Add(EventPlayersComplete{}); }
    void GameplayWarmup(int32_t time) { Add(EventGameplayWarmup{time}); }
    void GameplayStarted(EntityRefGameplay gameplay) { Add(EventGameplayStarted{gameplay}); }
    void GameplayPaused(EntityRefGameplay gameplay) { Add(EventGameplayPaused{gameplay}); }
    void GameplayResumed(EntityRefGameplay gameplay) { Add(EventGameplayResumed{gameplay}); }
    void GameplayFinished() { Add(EventGameplayFinished{}); }
    void DashStarted(EntityRefCar car) { Add(EventDashStarted{car}); }
    void DashFinished(EntityRefCar car, bool isSuccess) { Add(EventDashFinished{car, isSuccess}); }
    void Bounce(EntityRefCar car, const EntityRef& other) { Add(EventBounce{car, other}); }
    void Scored(int32_t team, PlayerRef player, const Vector3& ballPosition) {
        Add(EventScored{team, player, ballPosition});
    }
    void NitroActivated(EntityRefCar car) { Add(EventNitroActivated{car}); }
    void NitroDeactivated(EntityRefCar car) { Add(EventNitroDeactivated{car}); }

    // Index 0 is the newest.
    size_t Count() const { return _events.size(); }
    const AnyEvent& At(size_t index) const { return _events.at(_events.size() - 1 - index); }
    lockstep::EventKey KeyAt(size_t index) const;

    void Clear() { _events.clear(); }

private:
    // Seven bodies with four new contacts each, three events from each driver, and a change of state.
    static constexpr size_t kMostInOneTick = 64;

    std::vector<AnyEvent> _events;
};

}  // namespace korvalen::sim
