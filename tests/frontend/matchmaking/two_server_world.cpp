#include "frontend/matchmaking/two_server_world.h"

#include "server/waiting.h"

namespace korvalen {

bool TwoServerWorld::StartUs() {
    if (database.Unavailable()) return false;
    us.emplace(usRoad.Lead(database.Options({.region = "us"})));
    // Each server enters itself in the table a moment after it starts, and learns of the other at its next beat.
    for (const TestServer* each : {&server, &*us}) AwaitServersListed(network, each->Endpoint(), 2);
    return true;
}

}  // namespace korvalen
