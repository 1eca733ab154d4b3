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
    EXPECT_THAT(figures, testing::StartsWith(R"({"clients":6,"errors":0,)"));
    EXPECT_THAT(figures, testing::ContainsRegex(R"("down_bytes_per_client_s":[1-9])"));
    EXPECT_EQ(load.WaitForExit(), 0);
}

}  // namespace
}  // namespace korvalen
