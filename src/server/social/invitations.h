#pragma once

#include "server/social/notice.h"

namespace korvalen::server {

// How long an invitation or a request to join can be answered.
constexpr double kQuestionLifetimeSeconds = 600;

// How long a player hears no more of one stranger's friend request. Each notice makes their game ask the server who
// sent it, so a flood of them would get the receiver disconnected for asking too much.
constexpr double kFriendRequestQuietSeconds = 5;

// Passes a player's notice on, or throws a Refusal. A friend request must have been made; any other notice needs
// friendship and a receiver who is online; and an answer needs a question, which it uses up.
void RelayNotice(Transaction& transaction, const User& sender, const Notice& notice);

// After a player has turned another away, whatever the other asks next is news again.
void ForgetQuestions(Database& database, const protocol::UserId& asker, const User& asked);

}  // namespace korvalen::server
