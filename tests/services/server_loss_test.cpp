#include <gtest/gtest.h>

#include "platform/net/nearest_servers.h"
#include "protocol/faulty_proxy.h"
#include "server/test_database.h"
#include "services/backend/credentials_file.h"
#include "services/services_scene.h"

namespace korvalen {
namespace {

struct SharedDatabase {
    TestDatabase database{Engine::Postgres};
};

// The game is given the server in Europe, by a road that the test controls. Another server of the same database, in
// the US, can be started.
struct ServerLoss : testing::Test, SharedDatabase, ServicesScene {
    ServerLoss() : ServicesScene(database.Options({.region = "eu"})) {}

    void SetUp() override {
        if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
        scene.Services().Provide<ServerDirectory>(directory);
    }

    void StartTheUsServer() {
        us.emplace(database.Options({.region = "us"}));
        // It enters itself in the table a moment after it starts.
        AwaitServersListed(network, endpoint, 2);
        directory.Refresh();
        Await([&] { return directory.Servers().size() == 2; });
    }

    FaultyProxy road{endpoint.address};
    SystemClock machineClock;
    NearestServers directory{network, {road.Address(), endpoint.fingerprint}, machineClock};
    std::optional<TestServer> us;
};

TEST_F(ServerLoss, TheNextServerLogsTheDeviceInAndTakesEachChangeOnce) {
    LogIn();
    const std::string user = backend->currentUserID;
    const CredentialsFile file(folder / "backend.info", keys);
    const Credentials credentials = file.Read().value();
    const std::string ticket = rooms.Authentication().ticket;
    StartTheUsServer();

    // The European server stores the change, and is gone before its answer is back.
    road.SetConditions({.delaySeconds = 0.5});
    backend->AddPoint(5);
    const auto stored = database.Open(folder.Root());
    const auto points = [&] {
        return stored->QueryNumber("SELECT total_point FROM players WHERE user_id = $1", {user});
    };
    Await([&] { return points() == 5; });
    road.DropConnections();
    server.Stop();

    backend->AddPoint(3);
    Await([&] { return rooms.Authentication().ticket != ticket; });
    EXPECT_EQ(directory.Current().address, us->Endpoint().address);
    EXPECT_EQ(backend->currentUserID, user);
    EXPECT_EQ(file.Read(), credentials);
    EXPECT_EQ(LoadOwnProfile().point, 8);
    EXPECT_EQ(profile.GetTotalPoint(), 8);
}

}  // namespace
}  // namespace korvalen
