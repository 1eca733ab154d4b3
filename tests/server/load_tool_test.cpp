/*
 * Runs korvalen-load as a child process against test servers and checks its exit code and the line
 * of JSON figures it prints.
 */
#include <gmock/gmock.h>

#include "server/test_server.h"
#include "support/child_process.h"

namespace korvalen {
namespace {

TEST(LoadTool, PlaysAMatchAndLogsInWithoutErrors) {
    const TestServer host;
    ChildProcess load("korvalen-load",
                      {"--server", host.Endpoint().address.ToString(), "--fingerprint", host.Endpoint().fingerprint,
                       "--matches", "1", "--seconds", "2", "--logins-per-second", "5"});

    const std::string figures = load.ReadLine().value();
    // One match brings six clients, and the logins are not counted among them.
    EXPECT_THAT(figures, testing::StartsWith(R"({"clients":6,"errors":0,)"));
    // The first digit must not be zero, so the clients did receive data.
    EXPECT_THAT(figures, testing::ContainsRegex(R"("down_bytes_per_client_s":[1-9])"));
    EXPECT_EQ(load.WaitForExit(), 0);
}

TEST(LoadTool, SharesTheMatchesOutAmongSeveralServers) {
    const TestServer first, second;
    ChildProcess load("korvalen-load",
                      {"--server", first.Endpoint().address.ToString(), "--fingerprint", first.Endpoint().fingerprint,
                       "--server", second.Endpoint().address.ToString(), "--fingerprint", second.Endpoint().fingerprint,
                       "--matches", "2", "--seconds", "1"});

    // Two matches of six clients make twelve, and no errors means that each server accepted the
    // fingerprint given after its address.
    EXPECT_THAT(load.ReadLine().value(), testing::StartsWith(R"({"clients":12,"errors":0,)"));
    EXPECT_EQ(load.WaitForExit(), 0);
}

TEST(LoadTool, WantsAFingerprintForEachServer) {
    const TestServer host;
    ChildProcess load("korvalen-load",
                      {"--server", host.Endpoint().address.ToString(), "--server", host.Endpoint().address.ToString(),
                       "--fingerprint", host.Endpoint().fingerprint});
    // Two servers with one fingerprint are a usage error, which exits with 2.
    EXPECT_EQ(load.WaitForExit(), 2);
}

}  // namespace
}  // namespace korvalen
