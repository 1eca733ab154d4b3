#pragma once

#include "protocol/backend/player_object.h"
#include "server/players/user.h"
#include "server/storage/transaction.h"

// The stored player objects. Everything but LoadOwnPlayer gives only the fields that anyone may read.
namespace korvalen::server {

// The presence word of a player who has said nothing else since they came online.
constexpr char kStatusInMenu[] = "menu";

// With a new user id and a guest's name.
User CreatePlayer(Transaction& transaction, Realm realm);

// With its account, friendships and all else that hangs on it.
void DeletePlayer(Database& database, const User& user);

// Without its friends. Throws a Refusal when the account has been deleted.
protocol::PlayerObject LoadOwnPlayer(Database& database, const User& user);

// Stores the fields that service messages change.
void SavePlayer(Database& database, const protocol::PlayerObject& player);

std::optional<protocol::PlayerObject> FindPlayer(Database& database, Realm realm, const protocol::UserId& id);

// Players with equal points are in order of user id. The best has rank 1.
std::vector<protocol::PlayerObject> LoadBestPlayers(Database& database, Realm realm, size_t count);
int RankOf(Database& database, Realm realm, const protocol::PlayerObject& player);

// In order of name, whatever its case, from the first that does not come before `start`.
std::vector<protocol::PlayerObject> LoadPlayersByName(Database& database, Realm realm, std::string_view start,
                                                      size_t count);

// Whether the text has the form of a user id, and so is fit for a query.
bool IsUserId(std::string_view text);

std::string ServiceRoomOf(const protocol::UserId& user);

}  // namespace korvalen::server
