#include "frontend/matchmaking/two_server_world.h"

#include "server/waiting.h"

namespace korvalen {

bool TwoServerWorld::StartUs() {
    if (database.Unavailable()) return false;
    us.emplace(database.Options({.region = "us"}));
    // Each server enters itself in the table a moment after it starts.
    AwaitServersListed(network, us->Endpoint(), 2);
    return true;
}

}  // namespace korvalen
