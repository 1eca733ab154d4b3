#pragma once

#include "protocol/identity.h"

namespace korvalen::server {

// Each back end has accounts of its own, which cannot see the other's. The numbers are stored.
enum class Realm { Live = 0, Events = 1 };

// Who is asking, as established by a login.
struct User {
    Realm realm = Realm::Live;
    protocol::UserId id;
};

}  // namespace korvalen::server
