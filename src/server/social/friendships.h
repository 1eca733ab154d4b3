#pragma once

#include "server/social/notice.h"

// Who is whose friend. Every change is made on both sides, and throws a Refusal if it is not allowed.
namespace korvalen::server {

// Friends and own requests together, so that the friends fit one leaderboard; and the requests that wait for a player.
constexpr int kMostFriends = 199;
constexpr int kMostWaitingRequests = 100;

std::map<protocol::UserId, protocol::FriendState> LoadFriends(Database& database, const protocol::UserId& user);
std::optional<protocol::FriendState> FriendStateOf(Database& database, const protocol::UserId& user,
                                                   const protocol::UserId& other);

// Asking again changes nothing. Asking someone who has already asked makes the two friends.
void RequestFriendship(Transaction& transaction, const User& user, const protocol::UserId& other);

void AcceptFriendship(Transaction& transaction, const User& user, const protocol::UserId& other);

// Declines a request, withdraws one, or removes a friend.
void EndFriendship(Transaction& transaction, const User& user, const protocol::UserId& other);

}  // namespace korvalen::server
