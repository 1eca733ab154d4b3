#pragma once

#include <gmock/gmock.h>

#include "server/test_database.h"
#include "server/test_player.h"
#include "server/test_server.h"

namespace korvalen {

using protocol::Failure;
using protocol::FriendState;
using protocol::PlayerObject;
using Values = std::vector<protocol::ServiceValue>;

// A server with two players who are strangers to each other, on each database in turn.
class BackendFixture : public testing::TestWithParam<Engine> {
protected:
    void SetUp() override {
        if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
    }

    // Behind the server's back.
    std::unique_ptr<server::Database> OpenDatabase() const { return database.Open(host.DataFolder()); }
    void RunSql(const std::string& sql, server::SqlArguments arguments = {}) const {
        OpenDatabase()->Execute(sql, arguments);
    }

    void AwaitDisconnection(const TestPlayer& player) {
        PollUntil(network, [&] { return !player.client.IsInServiceRoom(); });
    }

    TestDatabase database{GetParam()};
    TestServer host{database.Options()};
    Network network;
    TestPlayer ann{network, host.Endpoint()};
    TestPlayer bob{network, host.Endpoint()};
};

}  // namespace korvalen
