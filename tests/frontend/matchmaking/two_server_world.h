#pragma once

#include <optional>

#include "frontend/matchmaking/contender.h"
#include "platform/net/nearest_servers.h"
#include "platform/net/server_road.h"
#include "server/test_database.h"

namespace korvalen {

// What is there before the world and until it is gone: the database of its servers, the road at which the world's
// server lists itself, and the clock on which the games' directories time round trips, whatever the tests skip.
struct SharedDatabase {
    TestDatabase database{Engine::Postgres};
    ServerRoad europeRoad;
    SystemClock machineClock;
};

// Players on two servers that share a PostgreSQL database: the world's server, in Europe, and one in the US. Each lists
// itself at a road of its own; the players of the world's server alone reach it straight. Run under
// tools/scripts/with_postgres; without it there is no second server, and the test skips itself.
class TwoServerWorld : public SharedDatabase, public MatchmakingWorld {
public:
    TwoServerWorld() : MatchmakingWorld(europeRoad.Lead(database.Options({.region = "eu"}))) {}

    // False without PostgreSQL. Otherwise starts the US server, and waits until the servers list each other.
    bool StartUs();

    // A game's directory, which learns the servers from the given one.
    std::unique_ptr<NearestServers> Directory(const ServerEndpoint& given) {
        return std::make_unique<NearestServers>(network, given, machineClock);
    }

    // As the list names them.
    ServerEndpoint EuropeAt() const { return europeRoad.Endpoint(server); }
    ServerEndpoint UsAt() const { return usRoad.Endpoint(*us); }

    ServerRoad usRoad;
    std::optional<TestServer> us;
};

}  // namespace korvalen
