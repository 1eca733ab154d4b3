/*
 * Starts, stops and kills servers, and checks what their data folders keep and how a server that
 * cannot start explains itself. Where signals and exit codes matter, the server runs as a child
 * process through ServerProgram or ChildProcess. Elsewhere server::Server is built within the
 * test, and the message of the exception it throws is examined. Successive starts share a data
 * folder, so a server must have stopped before its files are changed or another server takes the
 * folder over.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "base/asset_store.h"
#include "server/server_program.h"
#include "server/storage/sqlite_database.h"
#include "server/test_database.h"
#include "server/test_player.h"
#include "server/test_server.h"
#include "support/error_message.h"

namespace korvalen {
namespace {

using namespace protocol::service;
using testing::HasSubstr;

struct KilledServer : testing::TestWithParam<Engine> {};

// The two counters test different promises. A goal is sent once: a kill may lose those not yet
// acknowledged, or may come after one was stored but before its answer arrived, so the stored goal
// is at least the acknowledged count. A total point is sent durably and goes out again after a
// reconnection, so it must equal the number sent, with none lost and none counted twice.
TEST_P(KilledServer, AfterAKillUnderLoadEveryAcknowledgedChangeIsThereAndEveryDurableOneArrivesOnce) {
    const TestDatabase database(GetParam());
    if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
    const TemporaryFolder data;
    std::optional<ServerProgram> program(std::in_place, data.Root(), protocol::HostAndPort{"127.0.0.1", 0},
                                         database.Url());
    // Port 0 lets the system choose a port. The endpoint is kept here so that each restarted
    // server listens where the players expect it.
    const ServerEndpoint server = program->Endpoint();
    Network network;
    TestPlayer writer(network, server);
    const TestPlayer absent(network, server);

    int acknowledged = 0;
    int sent = 0;
    for (int kills = 1; kills <= 3; ++kills) {
        PollUntil(network, [&] {
            // Keeps 40 pairs of changes ahead of the acknowledgements: with 10 acknowledged, it
            // sends up to the 50th. The kills, due at 150, 300 and 450 acknowledgements, therefore
            // strike while changes are under way.
            for (; sent < acknowledged + 40; ++sent) {
                writer.client.Send({kGoal, {1}}, [&] { ++acknowledged; });
                writer.client.SendDurably({kTotalPoint, {1}});
            }
            return acknowledged >= 150 * kills;
        });
        program->StopWith(SIGKILL);
        // The client must have noticed the loss first, or the Join below could still concern the
        // old connection.
        PollUntil(network, [&] { return !writer.client.IsInServiceRoom(); });
        program.emplace(data.Root(), server.address, database.Url());
        ASSERT_EQ(writer.Join(), 0);
        // The total can be compared with the number sent only once the changes sent again have
        // been acknowledged.
        PollUntil(network, [&] { return !writer.client.HasUnacknowledgedChanges(); });

        const protocol::PlayerObject stored = writer.LoadOwn();
        EXPECT_GE(stored.goal, acknowledged);
        EXPECT_EQ(stored.totalPoint, sent);
        // This player was connected at the kill and has not joined again. The killed server could
        // not record the departure, so the new one has to.
        EXPECT_FALSE(writer.Load(absent.Id()).online);
        // Makes up for the lost goals so that the next round starts with equal counts: with 190
        // sent and 170 stored it adds 20, and all 190 then count as acknowledged.
        ASSERT_EQ(writer.Send({kGoal, {sent - stored.goal}}), 0);
        acknowledged = sent;
    }
}

INSTANTIATE_TEST_SUITE_P(, KilledServer, EachEngine(), EngineName);

TEST(ServerProgram, StopsCleanlyOnSigtermAndFailsOnABusyPort) {
    const TemporaryFolder data;
    ServerProgram program(data / "first");
    Network network;
    const TestPlayer player(network, program.Endpoint());

    const std::string busy = program.Endpoint().address.ToString();
    EXPECT_EQ(ChildProcess("korvalen-server", {"--listen", busy, "--data-dir", data / "second"}).WaitForExit(), 1);

    EXPECT_EQ(program.StopWith(SIGTERM), 0);
    // The player is still connected when the signal arrives, so the empty table shows that
    // stopping cleared the presence.
    EXPECT_EQ(server::OpenSqliteDatabase(data / "first/korvalen.sqlite")->QueryNumber("SELECT COUNT(*) FROM presence"),
              0);
}

TEST(Server, SaysInOneLineWhyItCannotStart) {
    const TemporaryFolder root;
    const TestServer running;
    // Each file is 200 question marks, where a case below needs a folder, JSON, a database or a
    // certificate.
    for (const char* file : {"file", "config/remote_config.json", "database/korvalen.sqlite", "pem/certificate.pem"}) {
        WriteFileAtomically(root / file, std::string(200, '?'));
    }
    CreateFolder(root / "newer");
    // The recursion counts from 0 to 998 and then yields 0 again, which UNION drops as a
    // duplicate, so it ends with 999 rows. With so many schema steps the database passes for one
    // written by a newer server.
    server::OpenSqliteDatabase(root / "newer/korvalen.sqlite")
        ->Execute(
            "CREATE TABLE schema_steps AS WITH RECURSIVE n(i) AS (SELECT 0 UNION SELECT (i + 1) % 999 FROM n) SELECT i "
            "FROM n");

    // Each case pairs the options with a text that the error must contain. The PostgreSQL
    // addresses lead nowhere, yet the expected errors concern the listening address or the region,
    // so those must be checked before a failed connection is reported.
    const std::pair<server::ServerOptions, const char*> cases[] = {
        {{.listen = running.Endpoint().address, .dataFolder = root / "port"}, "Address already in use"},
        {{.dataFolder = running.DataFolder()}, "in use by another process"},
        {{.dataFolder = root / "file/folder"}, "file/folder"},
        {{.dataFolder = root / "config"}, "remote_config.json"},
        {{.dataFolder = root / "database"}, "korvalen.sqlite: file is not a database"},
        {{.dataFolder = root / "newer"}, "newer korvalen-server"},
        {{.dataFolder = root / "pem"}, "certificate.pem"},
        {{.dataFolder = root / "own", .certificateFile = root / "missing.pem"}, "missing.pem"},
        {{.listen = {"::", 0}, .dataFolder = root / "everywhere", .database = "postgresql://nobody@/nowhere"},
         "needs a public address"},
        {{.listen = {"127.0.0.2", 0}, .dataFolder = root / "loopback", .database = "postgresql://nobody@/nowhere"},
         "listens on loopback (127.0.0.2) needs a public address"},
        {{.listen = {"::1", 0}, .dataFolder = root / "loopback6", .database = "postgresql://nobody@/nowhere"},
         "listens on loopback (::1) needs a public address"},
        {{.dataFolder = root / "region",
          .database = "postgresql://nobody@/nowhere?host=/nonexistent",
          .region = "mars"},
         "\"mars\" is not a region code"},
    };
    for (const auto& testCase : cases) {
        const SystemClock clock;
        const std::string error =
            ErrorMessage<std::runtime_error>([&] { server::Server(testCase.first, AssetStore::Shipped(), clock); });
        EXPECT_THAT(error, testing::AllOf(HasSubstr(testCase.second), testing::Not(HasSubstr("\n"))));
    }
}

// Each page is filled by one row, so that the pages after the first few hold the players' data.
void FillWithPlayers(const Path& file) {
    // Adds 100 rows, i from 0 to 99, of 3000 random bytes each. Two do not fit into a page of 4096
    // bytes, so they spread over some 400 kB and the middle of the file falls among them.
    server::OpenSqliteDatabase(file)->Execute(
        "INSERT INTO shared_keys WITH RECURSIVE n(i) AS (SELECT 0 UNION SELECT i + 1 FROM n WHERE i < 99) "
        "SELECT 'filler' || i, randomblob(3000) FROM n");
}

TEST(Server, RefusesTheLostOrDamagedDatabaseOfAServerThatHasRunBefore) {
    TestServer server;
    const Path file = server.DataFolder() / "korvalen.sqlite";
    server.Stop();
    FillWithPlayers(file);
    const std::string kept = ReadFile(file).value();
    const auto startError = [&](server::ServerOptions options = {}) {
        options.dataFolder = server.DataFolder();
        const SystemClock clock;
        return ErrorMessage<std::runtime_error>([&] { server::Server(options, AssetStore::Shipped(), clock); });
    };

    // The empty file comes first because resize_file fails on a file that does not exist.
    for (const bool isMissing : {false, true}) {
        if (isMissing) {
            std::filesystem::remove(file);
        } else {
            std::filesystem::resize_file(file, 0);
        }
        const std::string error = startError();
        EXPECT_THAT(error, HasSubstr(file.string() + (isMissing ? " is missing" : " is empty")));
        EXPECT_THAT(error, testing::AllOf(HasSubstr("--new-database"), testing::Not(HasSubstr("\n"))));
        // A game's own server takes no options, so its player is told only of the backup and of server.id.
        EXPECT_THAT(startError({.isInGame = true}),
                    testing::AllOf(HasSubstr("by deleting server.id"), testing::Not(HasSubstr("--"))));
        // A refused start must not leave a filled database behind, or the next start would accept
        // it and the loss would go unnoticed.
        EXPECT_FALSE(std::filesystem::exists(file) && std::filesystem::file_size(file) > 0);
    }

    // Overwrites 12,288 bytes from the middle with zeros and keeps the file's length. Even if the
    // middle falls inside a page, at least two whole pages are wiped.
    WriteFileAtomically(file, std::string(kept).replace(kept.size() / 2, 3 * 4096, 3 * 4096, '\0'));
    EXPECT_THAT(startError(), testing::AllOf(HasSubstr(file.string() + " is damaged"), testing::Not(HasSubstr("\n"))));

    std::filesystem::remove(file);
    // ErrorMessage gives "no error" when nothing is thrown, so here the server has started without
    // its old database.
    EXPECT_EQ(startError({.isNewDatabaseMeant = true}), "no error");
}

TEST(ServerProgram, StartsAfreshOnAnEmptyDatabaseOnlyWhenToldTo) {
    const TemporaryFolder data;
    std::optional<ServerProgram> program(std::in_place, data.Root());
    EXPECT_EQ(program->StopWith(SIGTERM), 0);
    std::filesystem::resize_file(data / "korvalen.sqlite", 0);

    ChildProcess refused("korvalen-server", {"--listen", "127.0.0.1:0", "--data-dir", data.Root()});
    // The output must end without a line. This is an ASSERT because a server that did start would
    // keep running, and the wait for its exit would not return.
    ASSERT_EQ(refused.ReadLine(), std::nullopt);
    EXPECT_EQ(refused.WaitForExit(), 1);
    program.emplace(data.Root(), protocol::HostAndPort{"127.0.0.1", 0}, "", std::vector<std::string>{"--new-database"});
    Network network;
    TestPlayer player(network, program->Endpoint());
    EXPECT_EQ(player.LogIn(), 0);
}

TEST(Server, TheOperatorsCertificateIsTrustedOnlyForTheHostThatItNames) {
    const TemporaryFolder files;
    const auto certificate = protocol::Certificate::GenerateSelfSigned();
    WriteFileAtomically(files / "chain.pem", certificate.chain);
    WriteFileAtomically(files / "key.pem", certificate.privateKey);
    const TestServer host({.certificateFile = files / "chain.pem", .keyFile = files / "key.pem"});

    // This makes the certificate, which names "localhost", one of the system's authorities.
    setenv("SSL_CERT_FILE", (files / "chain.pem").c_str(), 1);
    // Created once the variable is set, as OpenSSL reads it when it loads the default authorities.
    Network network;
    const auto codeAt = [&](const char* name) {
        // No fingerprint is given, so trust rests on the system's authorities and the name.
        return TestPlayer(network, {{name, host.Endpoint().address.port}}, {}, {"nobody", "password"}).LogIn();
    };
    EXPECT_EQ(codeAt("localhost"), protocol::Failure::kUnknownUser);
    EXPECT_EQ(codeAt("127.0.0.1"), protocol::Failure::kDisconnected);
    // The environment belongs to the whole process, so later tests would inherit the variable.
    unsetenv("SSL_CERT_FILE");
}

}  // namespace
}  // namespace korvalen
