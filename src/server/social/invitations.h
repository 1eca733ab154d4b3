#pragma once

#include "server/social/notice.h"

namespace korvalen::server {

// How long an invitation or a request to join can be answered.
constexpr double kQuestionLifetimeSeconds = 600;

// Passes a player's notice on, or throws a Refusal. A friend request must have been made; any other notice needs
// friendship and a receiver who is online; and an answer needs a question, which it uses up.
void RelayNotice(Transaction& transaction, const User& sender, const Notice& notice);

}  // namespace korvalen::server
