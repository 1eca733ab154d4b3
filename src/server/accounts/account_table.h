#pragma once

#include "protocol/backend/backend_messages.h"
#include "server/players/user.h"
#include "server/storage/transaction.h"

namespace korvalen::server {

struct Account {
    User user;
    std::string passwordHash;  // empty when the name is itself made from a secret
};

std::optional<Account> FindAccount(Database& database, Realm realm, const Bytes& name);

// With its player object. Throws a Refusal when the name is taken.
User CreateAccount(Transaction& transaction, Realm realm, const Bytes& name, const std::string& passwordHash);

// What is stored in place of a secret.
Bytes NameOfSecret(const protocol::LoginSecret& secret);

protocol::SocialRecord SyncSocialRecord(Database& database, const protocol::SyncSocialRecord& request);

}  // namespace korvalen::server
