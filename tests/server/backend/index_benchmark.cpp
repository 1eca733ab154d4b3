/*
 * Times leaderboard loads, name searches and first logins against one shared server whose SQLite
 * file is filled with a million players in a single statement.
 */
#include <random>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "server/storage/sqlite_database.h"
#include "server/test_player.h"
#include "server/test_server.h"

// Whole requests, from the game's call to its callback, on a server with a million players.
namespace korvalen {
namespace {

using Players = std::vector<protocol::PlayerObject>;

struct CrowdedServer {
    CrowdedServer() {
        host.Stop();
        {
            // The server is stopped while the file is filled, and the inner scope closes this
            // connection before it starts again.
            const auto database = server::OpenSqliteDatabase(host.DataFolder() / "korvalen.sqlite");
            // A negative cache size counts in KiB, so this is about 500 MB.
            database->Execute("PRAGMA cache_size = -500000");
            // Names are six random hex digits, apart from the first, and points run from 0 to
            // 4999.
            database->Execute(
                "WITH RECURSIVE names(number, name) AS "
                "(SELECT 1, '000000' UNION ALL SELECT number + 1, hex(randomblob(3)) FROM names WHERE number < 1e6) "
                "INSERT INTO players (user_id, realm, display_name, sort_name, total_point, in_game_status, last_seen, "
                "version) SELECT lower(hex(randomblob(12))), 0, name, CAST(lower(name) AS BLOB), "
                "abs(random() % 5000), 'menu', 0, 1 FROM names");
        }
        host.Start();
    }

    static const ServerEndpoint& Endpoint() {
        // Built on first use and shared by the benchmarks, so the filling is paid for once.
        static const CrowdedServer shared;
        return shared.host.Endpoint();
    }

    // Raised so far that the message limit does not slow the measured requests.
    TestServer host{{.limits = {.messagesPerConnection = {1e9, 1e9}}}};
};

template <class Load>
void Measure(benchmark::State& state, Load load) {
    Network network;
    TestPlayer player(network, CrowdedServer::Endpoint());
    for (auto _ : state) {
        // The client is passed by reference; the handlers come from Await.
        if (!Await<Players>(network, std::bind_front(load, std::ref(player.client))).reply)
            state.SkipWithError("failed");
    }
}

void Leaderboard(benchmark::State& state) {
    Measure(state, [](BackendClient& client, auto... handlers) { client.LoadLeaderboard(handlers...); });
}

void Search(benchmark::State& state) {
    std::mt19937 random;
    Measure(state, [&](BackendClient& client, auto... handlers) {
        // Four hex digits give 65536 starting points, about 15 names apart.
        client.LoadByDisplayName(fmt::format("{:04x}", random() % 0x10000), handlers...);
    });
}

// Connecting, registering, joining the service room and loading the player object.
void FirstLogin(benchmark::State& state) {
    Network network;
    const ServerEndpoint& server = CrowdedServer::Endpoint();
    for (auto _ : state) TestPlayer player(network, server);
}

// Wall-clock time, since the caller mostly waits; the CPU time covers the whole process, server
// threads included.
BENCHMARK(Leaderboard)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(Search)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(FirstLogin)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace korvalen
