#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "e2e/driven_game.h"
#include "protocol/faulty_proxy.h"
#include "server/server_program.h"
#include "server/test_database.h"
#include "support/temporary_folder.h"

namespace korvalen {

// The whole game for a fault run: its servers on one database, and players who each reach them through a bad network
// of their own. PostgreSQL when KORVALEN_TEST_POSTGRES names one, and otherwise a single server's SQLite file.
//
// Faults may come from any thread. A player's game is replaced only by the thread that plays it, under its mutex,
// which a kill takes too.
class FaultWorld {
public:
    struct Server {
        Path folder;
        std::string region;
        protocol::HostAndPort address;
        std::optional<ServerProgram> program;
    };

    struct Player {
        Player(std::string name, Path folder, const protocol::HostAndPort& server)
            : name(std::move(name)), folder(std::move(folder)), proxy(server) {}

        std::string name;
        Path folder;
        FaultyProxy proxy;
        std::mutex mutex;
        std::unique_ptr<DrivenGame> game;
        bool wasKilled = false;

        Path Ledger() const { return folder / "ledger"; }
        Path Journal() const { return folder / "backend.changes"; }
    };

    FaultWorld(const std::vector<std::string>& names, int matchSeconds);

    std::deque<Player>& Players() { return _players; }
    int ServerCount() const { return static_cast<int>(_servers.size()); }
    bool HasPostgres() const { return !_database.Unavailable(); }

    // Replaces the player's game with a new one from the same folder, which returns at once.
    void Launch(Player& player) const;

    // These return once done.
    static void KillGame(Player& player);
    void KillServer(int server);
    void StartServer(int server);

    // A connection of the run's own, behind the servers' backs.
    std::unique_ptr<server::Database> OpenDatabase() const { return _database.Open(_servers.front().folder); }

private:
    void ReplaceInAsset(const std::string& asset, std::string_view from, std::string_view to) const;

    TemporaryFolder _folder;
    TestDatabase _database;
    std::deque<Server> _servers;
    ServerEndpoint _endpoint;
    std::deque<Player> _players;
};

}  // namespace korvalen
