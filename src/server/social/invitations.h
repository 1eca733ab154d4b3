#pragma once

#include <set>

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

// Those of the others whom the user may look for on the room network: their friends. Whoever invited the user is one,
// for an invitation needs friendship and ending it forgets the invitations both ways.
std::set<protocol::UserId> FindFriendsAmong(Transaction& transaction, const protocol::UserId& user,
                                            const std::set<protocol::UserId>& others);

// After a player has turned another away, whatever the other asks next is news again.
void ForgetQuestions(Database& database, const protocol::UserId& asker, const protocol::UserId& asked);

// After a friendship has ended, what one invited the other to is closed; a friend request keeps its quiet time.
void ForgetInvitations(Database& database, const protocol::UserId& asker, const protocol::UserId& asked);

}  // namespace korvalen::server
