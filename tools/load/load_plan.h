#pragma once

#include <atomic>
#include <vector>

#include "platform/net/network.h"

namespace korvalen::load {

// Shared by the threads of one run.
struct LoadPlan {
    enum class Phase { SettingUp, Measuring, Over };

    // Each match is played at one of them, in turn, or at the next when it is full.
    std::vector<ServerEndpoint> servers;
    std::atomic<Phase> phase = Phase::SettingUp;
    // Players who are neither playing yet nor have failed.
    std::atomic<int> unsettledPlayers = 0;
};

// What one thread saw while the run was being measured. Errors count from the start.
struct LoadFigures {
    int errors = 0;
    int logins = 0;
    // Times that a player went on to the next server, having found one full.
    int serversLeft = 0;
    // Players whose match ran at another server than the one that they started at.
    int playedElsewhere = 0;
    double bytesDown = 0;
    double bytesUp = 0;
    std::vector<float> tickLatenessMs;
};

// Each runs on the calling thread until the run is over.
// Starting at the server of this index.
LoadFigures PlayMatches(LoadPlan& plan, size_t server, int matches);
LoadFigures LogInSteadily(const LoadPlan& plan, int loginsPerSecond);

}  // namespace korvalen::load
