#pragma once

#include "arcade/car/touch_control.h"
#include "arcade/match/match_content.h"
#include "engine/scene/singleton.h"

namespace korvalen::arcade {

class RocketCar;

struct Team {
    Color color;
    std::string name;
    std::vector<Handle<RocketCar>> cars;

    void Wear(const StageColors& colors) {
        color = colors.playerColor;
        name = colors.colorName;
    }
};

// The cars on the field and their two teams. It hands the cars their frames and physics steps, but for half a second
// after the game comes back to the foreground.
class PlayersManager final : public Singleton<PlayersManager>, public IManager {
public:
    void Init() override { onApplicationPause = false; }

    Team& TeamOf(bool isHome) { return isHome ? home : away; }

    void PlayAllPlayers();
    void StopAllPlayers();
    void PickATargetAll();
    void ResetWheel();

    // The cars of the side that scored will celebrate.
    void SetPlayersDoAnimationBool(bool isAway);

    // Destroys every car.
    void Reset();

    bool onApplicationPause = false;
    Team home, away;
    Handle<RocketCar> currentPlayer;
    std::vector<Handle<RocketCar>> players;  // the local car is the first

private:
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool) override { ReleaseSoon(); }
    void ReleaseSoon();

    PrimaryPointer _pointer;
};

}  // namespace korvalen::arcade
