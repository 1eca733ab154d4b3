#pragma once

#include <set>

#include "server/storage/transaction.h"

// Who is online, and at which server, since when. A user's friends are told of every change.
namespace korvalen::server {

// A user whose server has not vouched for them this long is offline.
constexpr double kPresenceLifetimeSeconds = 18;

void MarkOnline(Transaction& transaction, const std::string& server, const protocol::UserId& user);

// Does nothing if the user has since come online at another server.
void MarkOffline(Transaction& transaction, const std::string& server, const protocol::UserId& user);

// Makes the table agree with who is really at this server, whatever a crash or a failed write has left in it, and takes
// the users of servers that are down offline if it judges others. It reads only the rows of this server and of those,
// so that logins elsewhere do not meet it.
void RenewPresence(Transaction& transaction, const std::string& server, const std::set<protocol::UserId>& online);

}  // namespace korvalen::server
