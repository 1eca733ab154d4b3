#pragma once

#include "protocol/backend/event_backend_messages.h"
#include "server/players/user.h"
#include "server/storage/transaction.h"

namespace korvalen::server {

// What one event of the second back end does in the database.
struct EventScript {
    Database::Access access;
    std::function<protocol::ScriptData(Transaction&, const User&, const protocol::LogEvent&)> run;
};

// Throws a Refusal for a key that has no script.
const EventScript& ScriptFor(const std::string& key);

}  // namespace korvalen::server
