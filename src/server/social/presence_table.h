#pragma once

#include <set>

#include "server/storage/transaction.h"

// Who is online, and at which servers, since when. A user is online at each server that holds a session of theirs, as
// at two when they have moved on before the first has missed the old connection, and is online while any holds them.
// Their friends are told when the first server takes them and when the last lets them go.
namespace korvalen::server {

// A user whose server has not vouched for them this long is offline.
constexpr double kPresenceLifetimeSeconds = 18;

void MarkOnline(Transaction& transaction, const std::string& server, const protocol::UserId& user);

// At this server alone; the user stays online at any other.
void MarkOffline(Transaction& transaction, const std::string& server, const protocol::UserId& user);

// Makes the table agree with who is really at this server, whatever a crash or a failed write has left in it, and takes
// the users of servers that are down offline if it judges others. It reads only the rows of this server and of those,
// so that logins elsewhere do not meet it.
void RenewPresence(Transaction& transaction, const std::string& server, const std::set<protocol::UserId>& online);

}  // namespace korvalen::server
