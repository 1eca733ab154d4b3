#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>

#include "e2e/circle_of_friends.h"
#include "protocol/faulty_proxy.h"
#include "server/test_database.h"

namespace korvalen {

// Two korvalen-server processes, in the regions eu and us or both in eu, that share a PostgreSQL database of their
// own, and the players who meet there through the menu. Nothing is started when there is no PostgreSQL (see
// Unavailable). A server goes by its region's code, or in one region by "eu" and "eu2".
//
// A game is given one of the two, and that one stays its nearest: each lists the other at a public address behind a
// delay, as if it were far away, so that a game goes there only for a room held there or when its own server is lost.
class TwoServerWorld : public CircleOfFriends {
public:
    // One who is new, and the server that their game is given.
    struct Newcomer {
        std::string name;
        ServerEndpoint server;
    };

    // What one match's results promise.
    struct Earnings {
        int coins = 0;
        int points = 0;
    };

    // What the server keeps of a player; -1 for what it has never been told.
    struct Totals {
        int64_t coins = -1;
        int64_t gems = -1;
        int64_t points = -1;
        int64_t attempts = -1;

        // Points never go below zero.
        Totals After(const Earnings& match) const {
            return {coins + match.coins, gems, std::max<int64_t>(points + match.points, 0), attempts + 1};
        }
        bool operator==(const Totals&) const = default;
    };

    // A new player's.
    static constexpr Totals kStart{.coins = 100, .gems = 50, .points = 0, .attempts = 0};

    static constexpr double kFarDelaySeconds = 0.04;  // each way

    enum class Regions { Two, One };

    // One that restarts the database takes it from the tests that run beside it for its whole life.
    explicit TwoServerWorld(bool restartsDatabase = false, Regions regions = Regions::Two);
    ~TwoServerWorld();

    // Why the tests cannot run here, or nothing.
    const char* Unavailable() const;

    // They load side by side.
    template <size_t kCount>
    std::array<Player, kCount> Meet(const Newcomer (&newcomers)[kCount]) const {
        std::array<Player, kCount> games;
        for (size_t index = 0; index < kCount; ++index) {
            games[index] = Launch(newcomers[index].server, newcomers[index].name);
        }
        for (size_t index = 0; index < kCount; ++index) Introduce(*games[index], newcomers[index].name);
        return games;
    }

    // The server as a game is given it: its own address and fingerprint, or the link's.
    const ServerEndpoint& ServerIn(const std::string& server) const;
    ServerEndpoint ServerIn(const std::string& server, const FaultyProxy& link) const {
        return {link.Address(), ServerIn(server).fingerprint};
    }
    void KillServer(const std::string& server);   // with SIGKILL, returning once it is dead
    void StartServer(const std::string& server);  // a killed one again, where it was, returning once it accepts

    // Each returns when the database's server is down, or up.
    void StopDatabase() { _outages->Stop(); }
    void StartDatabase() { _outages->Start(); }

    // From the database, as the servers see it. A player goes by their display name.
    std::string RegionOf(const std::string& name) const;  // of the server they came online at last; empty if none
    Totals TotalsOf(const std::string& name) const;
    int64_t CountAccounts() const;
    // The same, from the game's saved profile, while it is not running.
    Totals ProfileTotalsOf(const std::string& name) const;
    // The changes that the game keeps until a server acknowledges them, while it is not running.
    size_t CountUnsentChanges(const std::string& name) const;

    // A connection of the test's own, behind the servers' backs.
    std::unique_ptr<server::Database> OpenDatabase() const { return _database.Open({}); }

    // Waits for the server to have these totals of the player. Throws after the tests' patience.
    void AwaitTotals(const std::string& name, const Totals& expected) const;
    // Waits for the servers to offer this many rooms to random joins at other servers, in the database.
    void AwaitOfferedRooms(int64_t count) const;

    // Reads the results of the match that the game has just finished, and leaves them on screen.
    static Earnings ReadResults(DrivenGame& game);

private:
    struct Site {
        std::string name;
        std::string region;
        ServerEndpoint given;
        std::unique_ptr<FaultyProxy> far;  // its public address
        std::optional<ServerProgram> program;
    };

    void Start(Site& site, const protocol::HostAndPort& address) const;

    // A game that asked before the other server was up would not learn of it for a while.
    void AwaitEachOther() const;
    // Asks until the condition holds, and throws what the failure says after the tests' patience.
    static void Await(const std::function<bool()>& holds, const std::function<std::string()>& failure);

    std::unique_ptr<PostgresOutages> _outages;
    TestDatabase _database{Engine::Postgres};
    std::deque<Site> _sites;
};

std::ostream& operator<<(std::ostream& stream, const TwoServerWorld::Totals& totals);

}  // namespace korvalen
