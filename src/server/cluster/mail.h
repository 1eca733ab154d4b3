#pragma once

#include "server/storage/transaction.h"

// Letters between the servers that share a database. Each server takes out its own.
namespace korvalen::server {

// Letters older than this are dropped undelivered, for what they say is no longer news.
constexpr double kMailLifetimeSeconds = 60;

// What a server listens on for news of its mail.
std::string MailChannel(const std::string& serverId);

// Posts the letters for users who are online at another server that is up, or that this server does not judge down,
// and tells that server; returns the rest, in their order, for this server's courier.
std::vector<Letter> SendAway(Transaction& transaction, const std::string& serverId, std::vector<Letter> letters);

// The server's mail in the order sent, which is thereby taken out of the database, less what is too old.
std::vector<Letter> TakeMail(Transaction& transaction, const std::string& serverId);

// Of every server.
void DropOldMail(Transaction& transaction);

}  // namespace korvalen::server
