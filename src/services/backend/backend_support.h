#pragma once

#include <string>

#include "platform/net/server_connection.h"

// What the clients of both back ends have in common.
namespace korvalen {

class Scene;

// Logs the prefix, followed by the failure's message.
FailureHandler LoggingFailure(std::string prefix);

// Not being in a room counts as not full.
bool IsCurrentRoomFull(Scene& scene);

// Says in the log whether the profile was made by this run, and returns that.
bool LogWhetherNewPlayer();

}  // namespace korvalen
