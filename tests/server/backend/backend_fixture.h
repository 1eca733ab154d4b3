#pragma once

#include <gmock/gmock.h>

#include "server/storage/sqlite_database.h"
#include "server/test_player.h"
#include "server/test_server.h"

namespace korvalen {

using protocol::Failure;
using protocol::FriendState;
using protocol::PlayerObject;
using Values = std::vector<protocol::ServiceValue>;

// A server with two players who are strangers to each other.
class BackendFixture : public testing::Test {
protected:
    // Behind the server's back.
    void RunSql(const std::string& sql) const {
        server::OpenSqliteDatabase(host.DataFolder() / "korvalen.sqlite")->Execute(sql);
    }

    void AwaitDisconnection(const TestPlayer& player) {
        PollUntil(network, [&] { return !player.client.IsInServiceRoom(); });
    }

    TestServer host;
    Network network;
    TestPlayer ann{network, host.Endpoint()};
    TestPlayer bob{network, host.Endpoint()};
};

}  // namespace korvalen
