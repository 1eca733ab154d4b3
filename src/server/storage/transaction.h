#pragma once

#include "base/date_time.h"
#include "protocol/identity.h"
#include "server/storage/database.h"

namespace korvalen::server {

// A packed message for a user, wherever they are connected.
struct Letter {
    protocol::UserId receiver;
    Bytes frame;
};

// What work on the database is handed. Its letters are delivered only once it is stored.
struct Transaction {
    Database& database;
    DateTime now;  // UTC
    std::vector<Letter> letters;
};

// Takes letters to users. One for a user who is offline is dropped. Network thread only.
class Courier {
public:
    virtual ~Courier() = default;

    virtual void Deliver(const Letter& letter) = 0;
};

}  // namespace korvalen::server
