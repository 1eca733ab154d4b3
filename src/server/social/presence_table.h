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

// Makes this server's rows agree with who is really at it, whatever a crash or a failed write has left in them. It
// reads only those rows, so that logins elsewhere do not meet it.
void RenewPresence(Transaction& transaction, const std::string& server, const std::set<protocol::UserId>& online);

// If this server judges others, lets the users of servers that are down go there, as last seen at those servers' last
// beats, but at most `most` of them; returns whether it stopped there. Those who are here stay online, as their
// friends have seen them, and are marked so here. It reads only the rows of those servers.
bool LetGoAtServersDown(Transaction& transaction, const std::string& server, const std::set<protocol::UserId>& here,
                        int most);

}  // namespace korvalen::server
