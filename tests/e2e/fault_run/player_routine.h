#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/clock.h"
#include "e2e/fault_run/fault_world.h"

namespace korvalen {

// What one player does in a fault run, on a thread of its own: quick matches against the others and bots, and what
// they win spent in the store, on chests and on upgrades, until the end of the run. Whatever a fault interrupts is
// given up, and the player finds their way back to the home panel, starting the game again if it was killed.
class PlayerRoutine {
public:
    using Say = std::function<void(const std::string&)>;

    PlayerRoutine(FaultWorld& world, FaultWorld::Player& player, uint64_t seed, Say say)
        : _world(world), _player(player), _random(seed), _say(std::move(say)) {}

    // Plays until the clock passes the end, then leaves the game running on the home panel.
    void Run(const Clock& clock, double end);

    // At the home panel, starting the game again if it has died; false when it cannot be brought there.
    bool ReturnHome();

    // What no fault explains: a game that died unkilled, or one that could not be brought home.
    const std::vector<std::string>& Failures() const { return _failures; }

    struct Tally {
        int matches = 0;
        int purchases = 0;
        int chests = 0;
        int upgrades = 0;
        int interruptions = 0;
        int restarts = 0;
    };
    const Tally& Counts() const { return _tally; }

private:
    DrivenGame& Game() const { return *_player.game; }
    bool Chance(double share) { return std::uniform_real_distribution<double>(0, 1)(_random) < share; }

    void Act();
    void PlayMatch();
    void BuyCoins();
    void BuyGems();
    void BuyChest();
    void OpenWonChest();
    void UpgradeCar();
    void TapThroughChest();

    void Tap(const std::string& name, double seconds = 10);
    std::vector<std::string> Widgets() const { return Game().Widgets(); }
    bool Shows(const std::string& name) const { return Game().Try("wait " + name + " 0") == "ok"; }

    // The first of the names that can be tapped, waiting no longer than that; empty when none came.
    std::string AwaitAny(const std::vector<std::string>& names, double seconds);

    // The first of the parts that a text on screen shows, likewise.
    std::string AwaitText(const std::vector<std::string>& parts, double seconds);

    bool StepHome();
    void Recover(std::string_view why);
    void Restart();
    void Fail(const std::string& what);

    FaultWorld& _world;
    FaultWorld::Player& _player;
    std::mt19937_64 _random;
    Say _say;
    std::vector<std::string> _failures;
    Tally _tally;
    bool _needsRestart = false;
};

}  // namespace korvalen
