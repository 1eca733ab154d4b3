#pragma once

#include "server/storage/transaction.h"

// Letters between the servers that share a database. Each server takes out its own.
namespace korvalen::server {

// Letters older than this are dropped undelivered, for what they say is no longer news.
constexpr double kMailLifetimeSeconds = 60;

// What a server listens on for news of its mail.
std::string MailChannel(const std::string& serverId);

// Posts each letter once to every other server at which its receiver is online and which is up, or which this server
// does not judge down, and tells those servers. Returns every letter, in their order, for this server's courier, which
// drops those for users who are not here.
std::vector<Letter> SendAway(Transaction& transaction, const std::string& serverId, std::vector<Letter> letters);

// The server's mail in the order sent, which is thereby taken out of the database, less what is too old.
std::vector<Letter> TakeMail(Transaction& transaction, const std::string& serverId);

// Of every server.
void DropOldMail(Transaction& transaction);

}  // namespace korvalen::server
