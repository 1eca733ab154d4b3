/*
 * Drives the cars according to the game's state: the local car gets the pointer on each frame, and
 * all cars get their physics steps while in play. A pause holds both back.
 */
#include "arcade/match/players_manager.h"

#include "arcade/car/rocket_car.h"
#include "arcade/match/game_manager.h"
#include "client/car/car_root.h"
#include "engine/scene/scene.h"

namespace korvalen::arcade {

void PlayersManager::Update() {
    // Followed even while the cars are held, so the pointer is up to date when they move again.
    _pointer.Follow(GetScene().Services().Get<InputState>());
    if (!onApplicationPause && GameManager::Instance()->gameState == GameState::inGame) {
        currentPlayer->SpinnerUpdate(_pointer);
    }
}

void PlayersManager::FixedUpdate() {
    if (onApplicationPause) return;
    const GameState state = GameManager::Instance()->gameState;
    // After a goal only the local car is moved; the bots get no step until play resumes.
    if (state == GameState::goal) currentPlayer->MoveToStartPosition();
    if (state != GameState::inGame) return;
    for (const Handle<RocketCar>& car : players) car->SpinnerFixedUpdate();
}

// A window may be restored without being given the focus.
void PlayersManager::OnApplicationPause(bool isPaused) {
    // Coming back sets the hold as well, and only the delayed release lifts it.
    onApplicationPause = true;
    if (!isPaused) ReleaseSoon();
}

void PlayersManager::ReleaseSoon() {
    constexpr float kHoldSeconds = 0.5F;
    Invoke("Release", kHoldSeconds, [this] { onApplicationPause = false; });
}

void PlayersManager::PlayAllPlayers() {
    for (const Handle<RocketCar>& car : players) car->PlaySpinner();
}

void PlayersManager::StopAllPlayers() {
    for (const Handle<RocketCar>& car : players) car->StopSpinner();
}

void PlayersManager::PickATargetAll() {
    for (const Handle<RocketCar>& car : players) {
        // Bots share the other team's own list by address, so cars that join it later are seen
        // too.
        if (!car->IsPlayer()) car->opponents = &TeamOf(!car->isHome).cars;
    }
}

void PlayersManager::ResetWheel() {
    for (const Handle<RocketCar>& car : players) car->carRoot->FlipEnded();
}

void PlayersManager::SetPlayersDoAnimationBool(bool isAway) {
    for (const Handle<RocketCar>& car : players) car->doGloryAnimation = car->isHome != isAway;
}

void PlayersManager::Reset() {
    currentPlayer = nullptr;
    // The list is emptied before the first car is destroyed, so nothing run by the destruction
    // finds half-destroyed entries in it.
    for (const Handle<RocketCar>& car : std::exchange(players, {})) car->Object().Destroy();
    home.cars.clear();
    away.cars.clear();
}

}  // namespace korvalen::arcade
