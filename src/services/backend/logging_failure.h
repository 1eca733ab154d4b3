#pragma once

#include <string>

#include "platform/net/server_connection.h"

namespace korvalen {

// Logs the prefix, followed by the failure's message.
FailureHandler LoggingFailure(std::string prefix);

}  // namespace korvalen
