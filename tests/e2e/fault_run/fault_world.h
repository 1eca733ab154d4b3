#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "e2e/two_server_world.h"

namespace korvalen {

// The whole game for a fault run: two servers on one PostgreSQL database, and players who each reach the server of
// their region through a bad network of their own. Matches are short, and every kick-off goes straight into a goal, so
// that they are won and lost although nobody steers.
//
// Faults may come from any thread. A player's game is replaced only by the thread that plays it, under its mutex,
// which a kill takes too.
class FaultWorld : public TwoServerWorld {
public:
    static constexpr const char* kRegions[] = {"eu", "us"};

    struct Player {
        Player(std::string name, Path folder, std::string region, const protocol::HostAndPort& server)
            : name(std::move(name)), folder(std::move(folder)), region(std::move(region)), proxy(server) {}

        std::string name;
        Path folder;
        std::string region;
        FaultyProxy proxy;
        std::mutex mutex;
        std::unique_ptr<DrivenGame> game;
        bool wasKilled = false;

        Path Ledger() const { return folder / "ledger"; }
        Path Journal() const { return folder / "backend.changes"; }
    };

    // Nothing is started when there is no PostgreSQL, or no way to stop it (see Unavailable).
    FaultWorld(const std::vector<std::string>& names, int matchSeconds);

    std::deque<Player>& Players() { return _players; }

    // Replaces the player's game with a new one from the same folder, which returns at once.
    void Launch(Player& player) const;

    // Returns once the game is dead.
    static void KillGame(Player& player);

private:
    std::deque<Player> _players;
};

}  // namespace korvalen
