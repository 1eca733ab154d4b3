/*
 * Tests what happens when two servers share one server.id on one PostgreSQL database: a copy has
 * to give way to an original that is still running, while a run that follows a killed one has to
 * be accepted as the same server. Real processes are started through ServerProgram where an exit
 * code or a signal matters. Connected players show from outside whether presence and notices hold.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "server/cluster/server_table.h"
#include "server/server_program.h"
#include "server/test_database.h"
#include "server/test_player.h"
#include "server/test_server.h"
#include "support/log_capture.h"

namespace korvalen {
namespace {

using namespace protocol::service;
using testing::HasSubstr;

// Takes the id and certificate alone, so the target has the identity of the source but none of its
// other files.
void CopyIdentity(const Path& from, const Path& to) {
    for (const char* file : {"server.id", "certificate.pem"})
        WriteFileAtomically(to / file, ReadFile(from / file).value());
}

// The later of two processes that share an id stops, as soon as it can tell the other from its own last run, before it
// has touched what the other holds.
TEST(CopiedDataFolder, AServerStartedFromACopyStopsSayingWhyAndTheOriginalKeepsItsPlayers) {
    const TestDatabase database(Engine::Postgres);
    if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
    const LogCapture log;
    const TestServer original(database.Options());
    Network network;
    TestPlayer ann(network, original.Endpoint());
    TestPlayer bob(network, original.Endpoint());
    ann.Befriend(bob);

    const TemporaryFolder copy;
    CopyIdentity(original.DataFolder(), copy.Root());
    // Port 0 lets the system choose a free port, so the copy cannot exit merely because the
    // original holds its address.
    ServerProgram program(copy.Root(), {"127.0.0.1", 0}, database.Url());
    EXPECT_EQ(program.AwaitExit(), 1);

    // The same case within the test process, where the text of the fault can be read. The files
    // are replaced between Stop and Start, so the next run begins with the original's id.
    TestServer inProcess(database.Options());
    inProcess.Stop();
    CopyIdentity(original.DataFolder(), inProcess.DataFolder());
    inProcess.Start();
    PollUntil(network, [&] { return inProcess.Fault().has_value(); });
    EXPECT_THAT(*inProcess.Fault(),
                testing::AllOf(HasSubstr("give each server a data folder of its own"), testing::Not(HasSubstr("\n"))));
    EXPECT_TRUE(log.Contains("Another process beats under this server's id"));

    // Ann still being online and reachable shows that neither copy cleared the original's
    // presence.
    EXPECT_TRUE(bob.Load(ann.Id()).online);
    ASSERT_EQ(bob.Notify(ann, kRequestJoinTeam), 0);
    ann.Receive(kRequestJoinTeam);
    EXPECT_EQ(std::ranges::count(bob.inbox, kFriendOffline, &protocol::ServiceMessage::type), 0);
    AwaitServersListed(network, original.Endpoint(), 1);
}

TEST(RestartedSharingServer, IsNotTakenForACopyOfItselfAndMendsWhatItsLastRunLeftAtOnce) {
    const TestDatabase database(Engine::Postgres);
    if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
    const TemporaryFolder data;
    std::optional<ServerProgram> program(std::in_place, data.Root(), protocol::HostAndPort{"127.0.0.1", 0},
                                         database.Url());
    const ServerEndpoint server = program->Endpoint();
    Network network;
    const TestPlayer gone(network, server);
    // SIGKILL leaves the process no chance to clean up, so the next run meets whatever the
    // database still holds of this one.
    program->StopWith(SIGKILL);
    // Uses the address the first run was given, not port 0, so that the endpoint in server stays
    // valid for the players below.
    program.emplace(data.Root(), server.address, database.Url());

    TestPlayer ann(network, server);
    EXPECT_FALSE(ann.Load(gone.Id()).online);
    // Two beats of the new run, by the database's record of them, and the server is still there.
    const auto connection = database.Open({});
    const auto lastBeat = [&] { return DateTime{connection->QueryNumber("SELECT heartbeat FROM servers").value()}; };
    const DateTime first = lastBeat();
    PollUntil(network, [&] { return lastBeat().SecondsSince(first) >= 2 * server::kHeartbeatSeconds; });
    const TestPlayer late(network, server);
    EXPECT_EQ(program->StopWith(SIGTERM), 0);
}

}  // namespace
}  // namespace korvalen
