#pragma once

#include "protocol/backend/backend_messages.h"
#include "server/players/user.h"
#include "server/storage/transaction.h"

namespace korvalen::server {

// Applies the changes that have not been applied before, and answers all of them with the values now stored.
//
// An invalid change is refused, unless it comes from a journal: there it is passed over, or it would block the rest.
std::vector<protocol::ServiceMessage> UpdatePlayer(Transaction& transaction, const User& user,
                                                   const protocol::ChangePlayer& request);

}  // namespace korvalen::server
