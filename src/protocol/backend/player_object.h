#pragma once

#include "base/date_time.h"
#include "protocol/identity.h"
#include "protocol/wire/codec.h"

namespace korvalen::protocol {

// What another user is to this player.
enum class FriendState : uint8_t {
    Accepted,
    Requested,  // that user has asked this player
    Pending,    // this player has asked that user
};

// Characters, not bytes.
constexpr size_t kLongestDisplayName = 32;

// What the back end keeps about one account. The server owns it; the game changes it by service messages.
struct PlayerObject {
    UserId key;
    std::string displayName;
    int totalPoint = 0;
    int goal = 0;
    std::string inGameStatus;
    bool online = false;
    DateTime lastSeen;          // UTC
    std::string serviceRoomId;  // empty while offline

    // The rest is only shown to its owner. A total is absent until the game has reported it; a version other than 0
    // asks the game to do so.
    int version = 0;
    std::optional<int> totalCoin;
    std::optional<int> totalGem;
    std::optional<int> attemptCount;
    std::optional<int> winCount;
    std::optional<int> openCount;
    std::optional<int> chestOpenCount;
    std::optional<int> chestEarnedCount;
    std::string appVersion;
    std::map<UserId, FriendState> friends;

    void Describe(auto& fields) {
        fields(key, displayName, totalPoint, goal, inGameStatus, online, lastSeen.ticks, serviceRoomId, version,
               totalCoin, totalGem, attemptCount, winCount, openCount, chestOpenCount, chestEarnedCount, appVersion,
               friends);
    }
};

}  // namespace korvalen::protocol
