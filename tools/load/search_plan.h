#pragma once

#include <atomic>
#include <limits>
#include <vector>

#include "load/searching_player.h"

namespace korvalen::load {

// Shared by the threads of one run of searching players.
struct SearchPlan {
    // Each player is told of one of them, in turn by thread.
    std::vector<ServerEndpoint> servers;
    // Until every player is ready to search, or has failed.
    std::atomic<int> unreadyPlayers = 0;
    // Then each starts searching at a time of its own in these seconds of the clock.
    std::atomic<double> searchFrom = std::numeric_limits<double>::infinity();
    double searchSeconds = 0;
    // Players who have neither seen their match start nor failed.
    std::atomic<int> unsettledPlayers = 0;
    std::atomic<bool> isOver = false;
};

// What one thread's players saw, who were told of the server of this index.
struct SearchFigures {
    size_t server = 0;
    int errors = 0;
    std::vector<SearchingPlayer::Start> starts;
};

// Runs on the calling thread until the run is over, with players told of the server of this index.
SearchFigures SearchMatches(SearchPlan& plan, size_t server, int players);

}  // namespace korvalen::load
